/*
 * Starts tweens on game objects, graphics and canvas groups. A shortcut runs Valid, then pairs a
 * getter with a setter for one property and hands both to Property, which sets the target and
 * registers the tween; DOPath registers a PathTweener instead. The lambdas hold a bare pointer to
 * the object, so the target must be set: Playable::GoTo kills the tween before rendering once that
 * target is gone. A refused call returns an empty Tween with nothing registered.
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
  // NaN fails duration >= 0 and is caught by the negation; infinity needs the second test.
  if (!(duration >= 0) || std::isinf(duration)) {
    Log::Warning(std::string(what) + ": duration must be finite and 0 or more, got " + std::to_string(duration));
    return false;
  }
  return true;
}

// Callers name T because it cannot be deduced from a lambda passed as a std::function. Nothing is
// checked here, so Valid has to run first.
template <class T>
Tween Property(Object* target, std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
  auto tweener = std::make_shared<PropertyTweener<T>>(std::move(getter), std::move(setter), end, duration);
  tweener->SetTarget(target);
  return Register(std::move(tweener));
}

// Sum of the z rotations up the hierarchy: the object's rotation as seen on the canvas.
float ParentWorldRotation(const GameObject* object) {
  float degrees = 0;
  // Starts at the parent, leaving out the object's own rotation: ancestors at 15 and 30 degrees
  // give 45, and an object without a parent gives 0.
  for (const GameObject* p = object->parent(); p; p = p->parent()) degrees += p->localRotation();
  return degrees;
}

}  // namespace

Tween DOMove(GameObject* object, Vec3 worldTarget, float duration) {
  if (!Valid(object, duration, "DOMove")) return {};
  return Property<Vec3>(
      object, [object] { return object->position(); }, [object](Vec3 p) { object->SetPosition(p); }, worldTarget,
      duration);
}

Tween DOMoveX(GameObject* object, float worldX, float duration) {
  if (!Valid(object, duration, "DOMoveX")) return {};
  return Property<float>(
      object, [object] { return object->position().x; },
      [object](float x) {
        // Reads the position afresh on each call and changes x alone, so a DOMoveY on the same
        // object can run at the same time.
        Vec3 p = object->position();
        p.x = x;
        object->SetPosition(p);
      },
      worldX, duration);
}

Tween DOMoveY(GameObject* object, float worldY, float duration) {
  if (!Valid(object, duration, "DOMoveY")) return {};
  return Property<float>(
      object, [object] { return object->position().y; },
      [object](float y) {
        Vec3 p = object->position();
        p.y = y;
        object->SetPosition(p);
      },
      worldY, duration);
}

Tween DOLocalMove(GameObject* object, Vec3 localTarget, float duration) {
  if (!Valid(object, duration, "DOLocalMove")) return {};
  return Property<Vec3>(
      object, [object] { return object->localPosition(); }, [object](Vec3 p) { object->SetLocalPosition(p); },
      localTarget, duration);
}

Tween DOLocalMoveX(GameObject* object, float localX, float duration) {
  if (!Valid(object, duration, "DOLocalMoveX")) return {};
  return Property<float>(
      object, [object] { return object->localPosition().x; },
      [object](float x) {
        // As in DOMoveX, the other axes keep what they hold at this moment, here in local
        // coordinates.
        Vec3 p = object->localPosition();
        p.x = x;
        object->SetLocalPosition(p);
      },
      localX, duration);
}

Tween DOLocalMoveY(GameObject* object, float localY, float duration) {
  if (!Valid(object, duration, "DOLocalMoveY")) return {};
  return Property<float>(
      object, [object] { return object->localPosition().y; },
      [object](float y) {
        Vec3 p = object->localPosition();
        p.y = y;
        object->SetLocalPosition(p);
      },
      localY, duration);
}

Tween DOScale(GameObject* object, Vec3 scale, float duration) {
  if (!Valid(object, duration, "DOScale")) return {};
  return Property<Vec3>(
      object, [object] { return object->localScale(); }, [object](Vec3 s) { object->SetLocalScale(s); }, scale,
      duration);
}

Tween DOScale(GameObject* object, float scale, float duration) {
  // Uniform on all three axes, z included; the Vec3 overload does the checks.
  return DOScale(object, Vec3{scale, scale, scale}, duration);
}

// Nothing here wraps the angle at 360, so 10 and 370 are passed on as different end values.
Tween DOLocalRotate(GameObject* object, float zDegrees, float duration) {
  if (!Valid(object, duration, "DOLocalRotate")) return {};
  return Property<float>(
      object, [object] { return object->localRotation(); }, [object](float r) { object->SetLocalRotation(r); },
      zDegrees, duration);
}

// The tweened value is the world angle, turned back into a local one on each write. With ancestors
// adding up to 30 and a local rotation of 15 it starts at 45, and writing 90 sets the local
// rotation to 60. The ancestors are summed again each time, so a parent that turns meanwhile is
// allowed for.
Tween DORotate(GameObject* object, float worldZDegrees, float duration) {
  if (!Valid(object, duration, "DORotate")) return {};
  return Property<float>(
      object, [object] { return ParentWorldRotation(object) + object->localRotation(); },
      [object](float r) { object->SetLocalRotation(r - ParentWorldRotation(object)); }, worldZDegrees, duration);
}

Tween DOPath(GameObject* object, const std::vector<Vec3>& points, float duration) {
  if (!Valid(object, duration, "DOPath")) return {};
  // Counts of 0 and 1 would pass the remainder test alone, hence the lower bound. 3 points have
  // remainder 0 and take their start from the object, 4 have remainder 1 and include it, and 5 are
  // refused.
  if (points.size() < 3 || points.size() % 3 == 2) {
    Log::Warning("DOPath: needs 1 + 3k points (start included) or 3k points (start from the object), got " +
                 std::to_string(points.size()));
    return {};
  }
  return Register(std::make_shared<PathTweener>(object, points, duration));
}

// Four points make one segment with its start given, so an object that is elsewhere when the tween
// begins jumps to the path.
Tween DOCubicPath(GameObject* object, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float duration) {
  return DOPath(object, {p0, p1, p2, p3}, duration);
}

Tween DOFade(Graphic* graphic, float alpha, float duration) {
  if (!Valid(graphic, duration, "DOFade")) return {};
  return Property<float>(
      graphic, [graphic] { return graphic->alpha(); }, [graphic](float a) { graphic->SetAlpha(a); }, alpha, duration);
}

Tween DOFade(CanvasGroup* group, float alpha, float duration) {
  if (!Valid(group, duration, "DOFade")) return {};
  return Property<float>(
      group, [group] { return group->alpha(); }, [group](float a) { group->SetAlpha(a); }, alpha, duration);
}

// Each write replaces the whole Color, unlike the single-axis moves, which keep the other parts.
Tween DOColor(Graphic* graphic, Color color, float duration) {
  if (!Valid(graphic, duration, "DOColor")) return {};
  return Property<Color>(
      graphic, [graphic] { return graphic->color(); }, [graphic](Color c) { graphic->SetColor(c); }, color, duration);
}

}  // namespace engine
