#include "engine/tween/Playable.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// A sequence's callbacks fire in every loop it passes; past this many in one step (an endless
// sequence after a long hitch) the middle ones are skipped rather than stalling the frame.
constexpr int64_t kMaxLoopsPerStep = 10000;
}  // namespace

double Playable::TotalDuration() const {
  const double d = LoopDuration();
  if (std::isinf(d)) return kEndless;
  if (d <= 0) return delay_;  // nothing to repeat, even when endless
  if (loops_ < 0) return kEndless;
  return delay_ + static_cast<double>(loops_) * d;
}

void Playable::Locate(double t, int64_t& loop, double& within) const {
  const double d = LoopDuration();
  const double u = std::max(0.0, t - delay_);
  if (std::isinf(d) || d <= 0) {
    loop = 0;
    within = std::isinf(d) ? u : 0;
    return;
  }
  // The end is compared as a whole: delay + loops * d minus the delay need not give loops * d back.
  if (t >= TotalDuration()) {
    loop = std::max(loops_, 1) - 1;
    within = d;
    return;
  }
  const double k = std::floor(u / d);
  loop = static_cast<int64_t>(k);
  within = std::clamp(u - k * d, 0.0, d);
}

double Playable::EffectiveTime(int64_t loop, double within) const {
  const double d = LoopDuration();
  if (loopType_ == LoopType::Yoyo && loop % 2 == 1 && !std::isinf(d)) return d - within;
  return within;
}

void Playable::GoTo(double t, bool silent) {
  if (killed_) return;
  if (targetLost()) {
    Kill();
    return;
  }
  touched_ = true;
  const double total = TotalDuration();
  t = std::clamp(t, 0.0, total);
  const bool forward = t >= position_;
  position_ = t;
  if (!begun_) {
    if (t < delay_) return;
    begun_ = true;
    Begin();
    if (killed_) return;
  }

  int64_t loop = 0;
  double within = 0;
  Locate(t, loop, within);
  if (forward && PlaysEveryLoop()) {
    if (loop - loop_ > kMaxLoopsPerStep) loop_ = loop - 1;
    while (loop_ < loop) {
      Render(EffectiveTime(loop_, LoopDuration()), silent);
      if (killed_) return;
      ++loop_;
      if (loopType_ == LoopType::Restart) {
        Rewind();
        if (killed_) return;
      }
    }
  }
  loop_ = loop;  // a Tweener renders only where it lands; backward moves jump as well
  Render(EffectiveTime(loop_, within), silent);
  if (killed_) return;

  // A nested step can be rewound by its sequence and complete again in the next loop.
  const bool wasComplete = complete_;
  complete_ = t >= total;
  if (complete_ && !wasComplete && onComplete_ && !(silent && nested_)) {
    auto call = onComplete_;  // the callback may replace it
    call();
  }
}

void Playable::Complete() {
  if (!alive()) return;
  if (std::isinf(TotalDuration())) {
    Kill();
    return;
  }
  GoTo(TotalDuration(), true);
  if (!killed_) Kill();
}

}  // namespace engine
