// A clickable element: calls its onClick listeners when pressed and released over itself while
// interactable, shrinks (and darkens its target graphic) while pressed, and dims when not interactable.
//
// The graphic's colour belongs to whoever animates it (fades, colour tweens), so the button
// never keeps a "normal colour" of its own: it remembers the value it wrote and the one it
// replaced, and on restore puts back only the channels still holding its own value. A fade
// that ran meanwhile therefore keeps its alpha; the scale is restored the same way. Looks are
// applied from Start on, so builder code may set colours after adding the button.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/HandlerList.h"
#include "engine/input/PointerHandlers.h"

namespace engine {

class Graphic;

class Button : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
 public:
  HandlerList<> onClick;

  // The button's own flag; IsInteractable also asks the enclosing CanvasGroups.
  bool interactable() const { return interactable_; }
  void SetInteractable(bool on);
  bool IsInteractable() const;

  // The graphic tinted while pressed or dimmed: the Graphic on the same object unless set.
  Graphic* targetGraphic() const;
  void SetTargetGraphic(Graphic* graphic);

  // Feedback amounts: scale while pressed, colour multiplier while pressed (alpha kept),
  // alpha multiplier while not interactable. 1 turns each off.
  float pressedScale() const { return pressedScale_; }
  void SetPressedScale(float scale) { pressedScale_ = scale; }
  float pressedTint() const { return pressedTint_; }
  void SetPressedTint(float multiplier) { pressedTint_ = multiplier; }
  float disabledAlpha() const { return disabledAlpha_; }
  void SetDisabledAlpha(float multiplier) { disabledAlpha_ = multiplier; }

  bool isPressed() const { return !pressedPointers_.empty(); }

  void OnPointerDown(PointerEventData& event) override;
  void OnPointerUp(PointerEventData& event) override;
  void OnPointerClick(PointerEventData& event) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

 private:
  enum class Look { Normal, Pressed, Disabled };
  void RefreshLook();
  void ApplyLook(Look look);
  void ClearLook();

  bool interactable_ = true;
  bool lastInteractable_ = true;  // IsInteractable() when last looked at; groups change on their own
  bool lookLive_ = false;         // looks are shown from Start until disabled
  bool hasStarted_ = false;
  float pressedScale_ = 0.95f;
  float pressedTint_ = 0.8f;
  float disabledAlpha_ = 0.5f;
  std::vector<int> pressedPointers_;

  Ref<Graphic> target_;
  bool targetSet_ = false;

  Look look_ = Look::Normal;
  Ref<Graphic> tinted_;  // the graphic holding our tint, with the colour we wrote and the one we replaced
  Color appliedColor_, savedColor_;
  bool scaled_ = false;
  Vec3 appliedScale_, savedScale_;
};

}  // namespace engine
