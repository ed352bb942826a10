// Fades an object together with all its children, and can make the whole subtree ignore the
// pointer or refuse interaction (buttons under a non-interactable group do not click).
#pragma once

#include "engine/core/Component.h"
#include "engine/render/Drawable.h"

namespace engine {

class GameObject;

class CanvasGroup : public Component, public AlphaGroup {
 public:
  float alpha() const { return alpha_; }
  void SetAlpha(float alpha);
  float groupAlpha() const override { return alpha_; }

  bool blocksRaycasts() const override { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool on) { blocksRaycasts_ = on; }
  bool interactable() const { return interactable_; }
  void SetInteractable(bool on) { interactable_ = on; }

  // False when an enabled group on the object or one of its parents is not interactable.
  static bool InteractableInParents(const GameObject* object);

 private:
  float alpha_ = 1;
  bool blocksRaycasts_ = true;
  bool interactable_ = true;
};

}  // namespace engine
