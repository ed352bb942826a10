/*
 * Builds the ready-made tweens: movement, scale, rotation, paths, fades, colours, plain values and
 * delayed calls. The property shortcuts wrap a getter and a setter around their object and pass
 * them to Property, which makes the tweener, ties it to its target and registers it with the
 * running engine's TweenManager. Bad input is logged and gives an empty Tween with nothing
 * registered. The lambdas hold raw pointers and rely on the target tie: Playable::GoTo kills the
 * run before it renders once the target has been destroyed.
 */
#include "engine/tween/Shortcuts.h"

#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/PathTweener.h"
#include "engine/tween/Registry.h"
#include "engine/tween/SequenceState.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

// Guards every shortcut: a missing target or a bad duration gives an empty tween and a log line.
bool Valid(const void* target, float duration, const char* what) {
  if (!target) {
    Log::Warning(std::string(what) + ": no target");
    return false;
  }
  // Written as a negated >= so that NaN, for which every comparison is false, is refused too; a
  // plain duration < 0 would let it through.
  if (!(duration >= 0) || std::isinf(duration)) {
    Log::Warning(std::string(what) + ": duration must be finite and 0 or more, got " + std::to_string(duration));
    return false;
  }
  return true;
}

// The target is set before registering, so the manager never holds a tweener whose lambdas point
// at an object it does not watch. A null target is allowed here and means the tween is bound to no
// object's life.
template <class T>
Tween Property(Object* target, std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
  auto tweener = std::make_shared<PropertyTweener<T>>(std::move(getter), std::move(setter), end, duration);
  tweener->SetTarget(target);
  return Register(std::move(tweener));
}

// Property with the checks a caller-supplied getter and setter need.
template <class T>
Tween CheckedProperty(Object* target, std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
  // An empty std::function would throw only when the tween first calls it, frames away from the
  // mistake, so it is refused here. The target is not checked, because a tween without one is
  // valid.
  if (!getter || !setter || !(duration >= 0) || std::isinf(duration)) {
    Log::Warning("tween::PropertyTo: needs a getter, a setter and a finite duration of 0 or more");
    return {};
  }
  return Property<T>(target, std::move(getter), std::move(setter), end, duration);
}

// Sum of the z rotations up the hierarchy: the object's rotation as seen on the canvas.
float ParentWorldRotation(const GameObject* object) {
  // The walk starts at the parent, so the object's own rotation is left out and callers add or
  // subtract it themselves.
  float degrees = 0;
  for (const GameObject* p = object->parent(); p; p = p->parent()) degrees += p->localRotation();
  return degrees;
}

}  // namespace

namespace tween {

Tween MoveTo(GameObject* object, Vec3 worldTarget, float duration) {
  if (!Valid(object, duration, "tween::MoveTo")) return {};
  return Property<Vec3>(
      object, [object] { return object->position(); }, [object](Vec3 p) { object->SetPosition(p); }, worldTarget,
      duration);
}

// Only x is tweened: the setter reads the position afresh at each step and puts y and z back as
// they are, so a MoveYTo or other movement can run on the same object at the same time.
Tween MoveXTo(GameObject* object, float worldX, float duration) {
  if (!Valid(object, duration, "tween::MoveXTo")) return {};
  return Property<float>(
      object, [object] { return object->position().x; },
      [object](float x) {
        Vec3 p = object->position();
        p.x = x;
        object->SetPosition(p);
      },
      worldX, duration);
}

Tween MoveYTo(GameObject* object, float worldY, float duration) {
  if (!Valid(object, duration, "tween::MoveYTo")) return {};
  return Property<float>(
      object, [object] { return object->position().y; },
      [object](float y) {
        Vec3 p = object->position();
        p.y = y;
        object->SetPosition(p);
      },
      worldY, duration);
}

Tween LocalMoveTo(GameObject* object, Vec3 localTarget, float duration) {
  if (!Valid(object, duration, "tween::LocalMoveTo")) return {};
  return Property<Vec3>(
      object, [object] { return object->localPosition(); }, [object](Vec3 p) { object->SetLocalPosition(p); },
      localTarget, duration);
}

Tween LocalMoveXTo(GameObject* object, float localX, float duration) {
  if (!Valid(object, duration, "tween::LocalMoveXTo")) return {};
  return Property<float>(
      object, [object] { return object->localPosition().x; },
      [object](float x) {
        Vec3 p = object->localPosition();
        p.x = x;
        object->SetLocalPosition(p);
      },
      localX, duration);
}

Tween LocalMoveYTo(GameObject* object, float localY, float duration) {
  if (!Valid(object, duration, "tween::LocalMoveYTo")) return {};
  return Property<float>(
      object, [object] { return object->localPosition().y; },
      [object](float y) {
        Vec3 p = object->localPosition();
        p.y = y;
        object->SetLocalPosition(p);
      },
      localY, duration);
}

Tween ScaleTo(GameObject* object, Vec3 scale, float duration) {
  if (!Valid(object, duration, "tween::ScaleTo")) return {};
  return Property<Vec3>(
      object, [object] { return object->localScale(); }, [object](Vec3 s) { object->SetLocalScale(s); }, scale,
      duration);
}

Tween ScaleTo(GameObject* object, float scale, float duration) {
  return ScaleTo(object, Vec3{scale, scale, scale}, duration);
}

Tween LocalRotateTo(GameObject* object, float zDegrees, float duration) {
  if (!Valid(object, duration, "tween::LocalRotateTo")) return {};
  return Property<float>(
      object, [object] { return object->localRotation(); }, [object](float r) { object->SetLocalRotation(r); },
      zDegrees, duration);
}

// The parents' rotation is read again at each step, so the world angle stays on course while a
// parent turns. With parents at 30 and 10 degrees, a world angle of 90 is written as a local 50.
Tween RotateTo(GameObject* object, float worldZDegrees, float duration) {
  if (!Valid(object, duration, "tween::RotateTo")) return {};
  return Property<float>(
      object, [object] { return ParentWorldRotation(object) + object->localRotation(); },
      [object](float r) { object->SetLocalRotation(r - ParentWorldRotation(object)); }, worldZDegrees, duration);
}

Tween AlongPath(GameObject* object, const std::vector<Vec3>& points, float duration) {
  if (!Valid(object, duration, "tween::AlongPath")) return {};
  // The size test covers 0 and 1, which the remainder test alone would accept. Four points make
  // one segment and seven make two; three also make one, with the object's position as the missing
  // start.
  if (points.size() < 3 || points.size() % 3 == 2) {
    Log::Warning("tween::AlongPath: needs 1 + 3k points (start included) or 3k points (start from the object), got " +
                 std::to_string(points.size()));
    return {};
  }
  return Register(std::make_shared<PathTweener>(object, points, duration));
}

// Four points are the 1 + 3k form, so the path starts at p0 wherever the object is at that moment.
Tween AlongCubicPath(GameObject* object, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float duration) {
  return AlongPath(object, {p0, p1, p2, p3}, duration);
}

// The target is the graphic itself rather than the object it sits on, so the tween ends when that
// component is destroyed.
Tween FadeTo(Graphic* graphic, float alpha, float duration) {
  if (!Valid(graphic, duration, "tween::FadeTo")) return {};
  return Property<float>(
      graphic, [graphic] { return graphic->alpha(); }, [graphic](float a) { graphic->SetAlpha(a); }, alpha, duration);
}

Tween FadeTo(CanvasGroup* group, float alpha, float duration) {
  if (!Valid(group, duration, "tween::FadeTo")) return {};
  return Property<float>(
      group, [group] { return group->alpha(); }, [group](float a) { group->SetAlpha(a); }, alpha, duration);
}

Tween ColorTo(Graphic* graphic, Color color, float duration) {
  if (!Valid(graphic, duration, "tween::ColorTo")) return {};
  return Property<Color>(
      graphic, [graphic] { return graphic->color(); }, [graphic](Color c) { graphic->SetColor(c); }, color, duration);
}

::engine::Sequence Sequence() {
  // The still empty sequence is registered at once and plays from the manager's next Update, so
  // its steps should be added straight after this call; none are accepted once it has started
  // playing.
  auto state = std::make_shared<SequenceState>();
  Tweens().Add(state);
  return ::engine::Sequence(std::move(state));
}

Tween PropertyTo(Object* target, std::function<float()> getter, std::function<void(float)> setter, float endValue,
                 float duration) {
  return CheckedProperty<float>(target, std::move(getter), std::move(setter), endValue, duration);
}
Tween PropertyTo(Object* target, std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 endValue,
                 float duration) {
  return CheckedProperty<Vec3>(target, std::move(getter), std::move(setter), endValue, duration);
}
Tween PropertyTo(Object* target, std::function<Color()> getter, std::function<void(Color)> setter, Color endValue,
                 float duration) {
  return CheckedProperty<Color>(target, std::move(getter), std::move(setter), endValue, duration);
}

int Kill(const Object* target, bool complete) { return Tweens().Kill(target, complete); }
int KillAll(bool complete) { return Tweens().KillAll(complete); }
bool IsTweening(const Object* target) { return Tweens().IsTweening(target); }
int ActiveCount() { return Tweens().TweensActive(); }

// The start is the fixed from value instead of one read from an object. With no target, nothing
// ends this tween when an object dies: whatever onValue captures must outlive it, or the caller
// must kill it through the returned handle.
Tween Value(float from, float to, float duration, std::function<void(float)> onValue) {
  if (!onValue) {
    Log::Warning("tween::Value: no callback");
    return {};
  }
  return CheckedProperty<float>(
      nullptr, [from] { return from; }, std::move(onValue), to, duration);
}

// The call is the completion callback of a sequence holding just an interval. With a delay of 2
// the total is 0 + 1 * 2 seconds, and the step that reaches 2 runs the call. Completing the tween
// early runs it at once, while killing it drops the call. Nested in another sequence, it is
// skipped when that sequence jumps silently to its end.
Tween DelayedCall(float delay, std::function<void()> call, bool ignoreTimeScale) {
  if (!(delay >= 0) || std::isinf(delay)) {
    Log::Warning("tween::DelayedCall: delay must be finite and 0 or more, got " + std::to_string(delay));
    return {};
  }
  ::engine::Sequence s = Sequence();
  s.AppendInterval(delay).OnComplete(std::move(call)).SetUpdate(ignoreTimeScale);
  return s;
}

}  // namespace tween
}  // namespace engine
