/*
 * Lets the pointer drag an object, raised above its siblings and slightly enlarged, and tweens it
 * back on release. Home is the position read once in Start, so the object must be placed before
 * then.
 */
#include "game/scenes/DemoPiece.h"

#include "engine/core/GameObject.h"
#include "engine/input/PointerEventData.h"
#include "engine/tween/Shortcuts.h"

namespace game {

void DemoPiece::Start() { home_ = gameObject()->position(); }

void DemoPiece::OnBeginDrag(engine::PointerEventData& event) {
  engine::GameObject* self = gameObject();
  // A piece caught while flying home would otherwise be pulled away from the finger by the running
  // tween.
  engine::DOTween::Kill(self);
  self->SetAsLastSibling();
  const engine::Vec3 p = self->position();
  grabOffset_ = engine::Vec2{p.x, p.y} - event.pressPosition;  // keep the finger where it took hold
  engine::DOScale(self, 1.15f, 0.12f).SetEase(engine::Ease::OutQuad);
}

void DemoPiece::OnDrag(engine::PointerEventData& event) {
  const engine::Vec2 at = event.position + grabOffset_;
  gameObject()->SetPosition({at.x, at.y, home_.z});
}

void DemoPiece::OnEndDrag(engine::PointerEventData&) {
  engine::GameObject* self = gameObject();
  engine::DOMove(self, home_, 0.45f).SetEase(engine::Ease::OutBack);
  engine::DOScale(self, 1.f, 0.45f).SetEase(engine::Ease::OutBounce);
}

}  // namespace game
