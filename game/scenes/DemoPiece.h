// A piece in the engine demo that the player drags around; on release it flies home.
// Shows pointer routing, sibling order and tweens working together.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/input/PointerHandlers.h"

namespace game {

class DemoPiece : public engine::Component,
                  public engine::IBeginDragHandler,
                  public engine::IDragHandler,
                  public engine::IEndDragHandler {
 public:
  void OnBeginDrag(engine::PointerEventData& event) override;
  void OnDrag(engine::PointerEventData& event) override;
  void OnEndDrag(engine::PointerEventData& event) override;

 protected:
  void Start() override;

 private:
  engine::Vec3 home_;
  engine::Vec2 grabOffset_;
};

}  // namespace game
