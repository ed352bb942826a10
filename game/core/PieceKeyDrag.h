// Keyboard play's hold on a playable piece: says when the keys may lift it, and where the
// keyboard's pointer must go for the piece to step from board cell to board cell or to land back
// in its tray slot. The piece's own drag and drop handlers do the rest, as for a finger.
#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/ui/IKeyDragTarget.h"

namespace game {

class SquareCtr;

class PieceKeyDrag final : public engine::Component, public engine::IKeyDragTarget {
 public:
  bool CanLiftByKeys() const override;
  engine::Vec2 LiftPoint() const override;
  bool IsLiftedByKeys() const override;
  std::optional<engine::Vec2> StepPointer(engine::Vec2 pointer, int dx, int dy) const override;
  engine::Vec2 PutBackPointer(engine::Vec2 pointer) const override;

 private:
  SquareCtr* piece() const;
};

}  // namespace game
