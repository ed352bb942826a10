// A Playable that animates one value over its duration through an ease: start values read when
// its delay has passed, the eased progress handed to Apply. PropertyTweener is the common kind.
#pragma once

#include <functional>
#include <utility>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Playable.h"

namespace engine {

class Tweener : public Playable {
 public:
  explicit Tweener(double duration) : duration_(duration) {}
  Ease ease() const { return ease_; }
  void SetEase(Ease ease) { ease_ = ease; }
  bool relative() const { return relative_; }
  void SetRelative(bool relative) { relative_ = relative; }
  double LoopDuration() const override { return duration_; }

 protected:
  void Render(double loopTime, bool silent) final;
  virtual void Apply(float eased) = 0;

 private:
  double duration_;
  Ease ease_ = Ease::Linear;
  bool relative_ = false;
};

// Interpolation that lands exactly on both ends (a + (b - a) * 1 need not give b back).
inline float Interpolate(float a, float b, float t) {
  if (t == 0) return a;
  if (t == 1) return b;
  return a + (b - a) * t;
}
inline Vec3 Interpolate(Vec3 a, Vec3 b, float t) {
  return {Interpolate(a.x, b.x, t), Interpolate(a.y, b.y, t), Interpolate(a.z, b.z, t)};
}
inline Color Interpolate(Color a, Color b, float t) {
  return {Interpolate(a.r, b.r, t), Interpolate(a.g, b.g, t), Interpolate(a.b, b.b, t), Interpolate(a.a, b.a, t)};
}
inline float Offset(float a, float b) { return a + b; }
inline Vec3 Offset(Vec3 a, Vec3 b) { return a + b; }
inline Color Offset(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }

template <class T>
class PropertyTweener final : public Tweener {
 public:
  PropertyTweener(std::function<T()> getter, std::function<void(T)> setter, T endValue, double duration)
      : Tweener(duration), getter_(std::move(getter)), setter_(std::move(setter)), endValue_(endValue) {}

 protected:
  void Begin() override {
    start_ = getter_();
    end_ = relative() ? Offset(start_, endValue_) : endValue_;
  }
  void Apply(float eased) override { setter_(Interpolate(start_, end_, eased)); }

 private:
  std::function<T()> getter_;
  std::function<void(T)> setter_;
  T endValue_;
  T start_{};
  T end_{};
};

}  // namespace engine
