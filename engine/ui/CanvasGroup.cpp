#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

void CanvasGroup::SetAlpha(float alpha) {
  // Tweens with overshooting eases can pass values outside [0, 1]; a group alpha outside it
  // would brighten or invert its children.
  alpha_ = std::clamp(alpha, 0.f, 1.f);
}

bool CanvasGroup::InteractableInParents(const GameObject* object) {
  for (const GameObject* o = object; o; o = o->parent())
    for (CanvasGroup* group : o->GetComponents<CanvasGroup>())
      if (group->enabled() && !group->interactable()) return false;
  return true;
}

}  // namespace engine
