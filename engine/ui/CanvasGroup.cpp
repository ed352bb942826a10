#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Traversal.h"

namespace engine {
namespace {

// Every button asks about its parents on every frame: only the few alpha groups among the
// components are cast to see whether they are a CanvasGroup.
bool RefusesInteraction(Component& component) {
  if (!RolesOf(component).alphaGroup || component.isDestroyed()) return false;
  const auto* group = dynamic_cast<const CanvasGroup*>(&component);
  return group && group->enabled() && !group->interactable();
}

}  // namespace

void CanvasGroup::SetAlpha(float alpha) {
  // Tweens with overshooting eases can pass values outside [0, 1]; a group alpha outside it
  // would brighten or invert its children.
  alpha_ = std::clamp(alpha, 0.f, 1.f);
}

bool CanvasGroup::InteractableInParents(const GameObject* object) {
  for (const GameObject* o = object; o; o = o->parent())
    for (const auto& component : o->components())
      if (RefusesInteraction(*component)) return false;
  return true;
}

}  // namespace engine
