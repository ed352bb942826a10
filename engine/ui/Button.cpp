/*
 * Turns pointer events and interactability into one of three looks and writes that look onto the
 * object's scale and the target graphic's colour. Every change of state goes through RefreshLook,
 * which picks the look, undoes the old one with ClearLook and writes the new one with ApplyLook.
 * Clearing first matters, because ApplyLook saves whatever values it finds as the ones to return
 * to.
 */
#include "engine/ui/Button.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

// A channel still holding the value we wrote goes back to what it was; one changed since
// (by a fade or a colour tween) keeps the newer value.
float Restore(float current, float applied, float saved) { return current == applied ? saved : current; }

// Each channel is judged alone: if a press took red from 1 to 0.8 and a fade meanwhile took alpha
// from 1 to 0.4, red returns to 1 and alpha stays 0.4.
Color Restore(Color current, Color applied, Color saved) {
  return {Restore(current.r, applied.r, saved.r), Restore(current.g, applied.g, saved.g),
          Restore(current.b, applied.b, saved.b), Restore(current.a, applied.a, saved.a)};
}

Vec3 Restore(Vec3 current, Vec3 applied, Vec3 saved) {
  return {Restore(current.x, applied.x, saved.x), Restore(current.y, applied.y, saved.y),
          Restore(current.z, applied.z, saved.z)};
}

}  // namespace

void Button::SetInteractable(bool on) {
  interactable_ = on;
  RefreshLook();
}

bool Button::IsInteractable() const { return interactable_ && CanvasGroup::InteractableInParents(gameObject()); }

// targetSet_ tells a graphic set to null, which means no tint, from one never set, which falls
// back to the object's own.
Graphic* Button::targetGraphic() const { return targetSet_ ? target_.get() : GetComponent<Graphic>(); }

void Button::SetTargetGraphic(Graphic* graphic) {
  // Takes the tint off the old graphic and resets look_ to Normal, so a current press or dimming
  // is applied afresh to the new one.
  ClearLook();
  target_ = graphic;
  targetSet_ = true;
  RefreshLook();
}

void Button::OnPointerDown(PointerEventData& event) {
  if (!IsInteractable()) return;
  // One entry per pointer: with two fingers down, the button looks pressed until both are lifted.
  if (std::find(pressedPointers_.begin(), pressedPointers_.end(), event.pointerId) == pressedPointers_.end())
    pressedPointers_.push_back(event.pointerId);
  lookLive_ = true;  // a press can come before Start (input runs first in the frame)
  RefreshLook();
}

void Button::OnPointerUp(PointerEventData& event) {
  // Not guarded by IsInteractable, so a release is recorded in any state.
  std::erase(pressedPointers_, event.pointerId);
  RefreshLook();
}

void Button::OnPointerClick(PointerEventData&) {
  if (!IsInteractable()) return;
  onClick.Invoke();
}

void Button::Start() {
  hasStarted_ = true;
  lookLive_ = true;
  RefreshLook();
}

void Button::OnEnable() {
  // The first enabling comes before Start, which switches the looks on itself.
  if (!hasStarted_) return;
  lookLive_ = true;
  RefreshLook();
}

void Button::OnDisable() {
  // Leave the graphic and scale clean while hidden; a press in progress is over.
  pressedPointers_.clear();
  ClearLook();
  lookLive_ = false;
}

void Button::Update() {
  // Enclosing groups do not notify the button when they change, so it compares every frame.
  if (IsInteractable() != lastInteractable_) RefreshLook();
}

void Button::RefreshLook() {
  const bool interactable = IsInteractable();
  lastInteractable_ = interactable;
  if (!interactable) pressedPointers_.clear();  // a press does not survive losing interaction
  if (!lookLive_) return;
  const Look want = !interactable ? Look::Disabled : (isPressed() ? Look::Pressed : Look::Normal);
  // Nothing to do if the look is already shown, but a pressed or dimmed look must also sit on the
  // current target graphic; otherwise it is moved there.
  if (want == look_ && (want == Look::Normal || tinted_.get() == targetGraphic())) return;
  ClearLook();
  ApplyLook(want);
}

void Button::ApplyLook(Look look) {
  look_ = look;
  GameObject* object = gameObject();
  Graphic* graphic = targetGraphic();
  if (look == Look::Pressed && object && pressedScale_ != 1.f) {
    savedScale_ = object->localScale();
    // Both values are kept, so changing pressedScale_ during a press does not disturb the restore.
    // Applied twice without clearing, 0.95 would compound to 0.9025.
    appliedScale_ = savedScale_ * pressedScale_;
    object->SetLocalScale(appliedScale_);
    scaled_ = true;
  }
  if (!graphic || look == Look::Normal) return;
  Color c = graphic->color();
  if (look == Look::Pressed) {
    // Returning here leaves tinted_ empty, so ClearLook will not touch the colour.
    if (pressedTint_ == 1.f) return;
    c = {c.r * pressedTint_, c.g * pressedTint_, c.b * pressedTint_, c.a};
  } else {
    if (disabledAlpha_ == 1.f) return;
    // Multiplies the alpha found now: a graphic at 0.6 dims to 0.3 with the default 0.5.
    c.a *= disabledAlpha_;
  }
  savedColor_ = graphic->color();
  appliedColor_ = c;
  graphic->SetColor(c);
  tinted_ = graphic;
}

void Button::ClearLook() {
  look_ = Look::Normal;
  // The flag makes repeated clearing harmless: without it, stale saved values could be written
  // over a newer scale.
  if (scaled_) {
    scaled_ = false;
    if (GameObject* object = gameObject())
      object->SetLocalScale(Restore(object->localScale(), appliedScale_, savedScale_));
  }
  if (Graphic* graphic = tinted_.get()) graphic->SetColor(Restore(graphic->color(), appliedColor_, savedColor_));
  tinted_.reset();
}

}  // namespace engine
