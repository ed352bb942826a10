// The DOTween and DOVirtual helpers of Shortcuts.h.
#include <cmath>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/tween/Registry.h"
#include "engine/tween/SequenceState.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tweener.h"

namespace engine {
namespace {

// The three To overloads and DOVirtual::Float all come through here, so the checks stand in one
// place. A refused call logs and returns an empty Tween, with nothing registered.
template <class T>
Tween Property(Object* target, std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
  // NaN fails duration >= 0, so the negated test refuses it along with negatives; infinity passes
  // that test and needs its own.
  if (!getter || !setter || !(duration >= 0) || std::isinf(duration)) {
    Log::Warning("DOTween::To: needs a getter, a setter and a finite duration of 0 or more");
    return {};
  }
  auto tweener = std::make_shared<PropertyTweener<T>>(std::move(getter), std::move(setter), end, duration);
  // A null target is allowed and leaves the tween unbound, so no destroyed object can end it.
  tweener->SetTarget(target);
  return Register(std::move(tweener));
}

}  // namespace

// The manager and the returned handle share one state, so steps added through the handle reach the
// timeline the manager plays. They have to be added before its first move.
Sequence CreateSequence() {
  auto state = std::make_shared<SequenceState>();
  Tweens().Add(state);
  return Sequence(std::move(state));
}

namespace DOTween {

::engine::Sequence Sequence() { return CreateSequence(); }

Tween To(Object* target, std::function<float()> getter, std::function<void(float)> setter, float endValue,
         float duration) {
  return Property<float>(target, std::move(getter), std::move(setter), endValue, duration);
}
Tween To(Object* target, std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 endValue,
         float duration) {
  return Property<Vec3>(target, std::move(getter), std::move(setter), endValue, duration);
}
Tween To(Object* target, std::function<Color()> getter, std::function<void(Color)> setter, Color endValue,
         float duration) {
  return Property<Color>(target, std::move(getter), std::move(setter), endValue, duration);
}

int Kill(const Object* target, bool complete) { return Tweens().Kill(target, complete); }
int KillAll(bool complete) { return Tweens().KillAll(complete); }
bool IsTweening(const Object* target) { return Tweens().IsTweening(target); }
int TotalActiveTweens() { return Tweens().TweensActive(); }

}  // namespace DOTween

namespace DOVirtual {

Tween Float(float from, float to, float duration, std::function<void(float)> onValue) {
  if (!onValue) {
    Log::Warning("DOVirtual::Float: no callback");
    return {};
  }
  // The start is captured by value, as there is no object to read it from.
  return Property<float>(
      nullptr, [from] { return from; }, std::move(onValue), to, duration);
}

Tween DelayedCall(float delay, std::function<void()> call, bool ignoreTimeScale) {
  if (!(delay >= 0) || std::isinf(delay)) {
    Log::Warning("DOVirtual::DelayedCall: delay must be finite and 0 or more, got " + std::to_string(delay));
    return {};
  }
  ::engine::Sequence s = CreateSequence();
  // A sequence holding only an interval: with a delay of 2 its duration is 2, and reaching that
  // end runs call as the completion callback. Killing it earlier drops the call.
  s.AppendInterval(delay).OnComplete(std::move(call)).SetUpdate(ignoreTimeScale);
  return s;
}

}  // namespace DOVirtual

}  // namespace engine
