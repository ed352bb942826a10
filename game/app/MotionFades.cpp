/*
 * Fades an object by tweening the alpha of its CanvasGroup, which the first fade adds and later
 * ones reuse.
 */
#include "game/app/MotionFades.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/CanvasGroup.h"

namespace game::motion {
namespace {

engine::CanvasGroup* GroupOf(engine::GameObject* object) {
  if (auto* group = object->GetComponent<engine::CanvasGroup>()) return group;
  return object->AddComponent<engine::CanvasGroup>();
}

}  // namespace

engine::Tween FadeIn(engine::GameObject* object, float seconds) {
  if (!object) return {};
  engine::CanvasGroup* group = GroupOf(object);
  // Set at once, so the object does not show at its old alpha before the tween starts.
  group->SetAlpha(0);
  return engine::tween::FadeTo(group, 1, seconds);
}

engine::Tween FadeOut(engine::GameObject* object, float seconds) {
  if (!object) return {};
  return engine::tween::FadeTo(GroupOf(object), 0, seconds);
}

void Opaque(engine::GameObject* object) {
  if (!object) return;
  // Without a group there is no alpha to restore, so none is added.
  if (auto* group = object->GetComponent<engine::CanvasGroup>()) group->SetAlpha(1);
}

}  // namespace game::motion
