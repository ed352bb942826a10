// Plays the running level by itself through the same pointer events a player makes: presses a
// movable piece in the tray, drags it so its first cell lands on its own place, releases, pauses.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace game {

class SquareCtr;

class AutoPlayer final : public engine::Component {
 public:
  // A pointer of its own, so a real mouse in the window does not interfere with its gestures.
  static constexpr int kPointerId = 9;
  static constexpr float kPause = 0.45f;
  static constexpr int kDragFrames = 24;

  // The next piece to play: movable, not placed and resting in its tray slot; null when none.
  static SquareCtr* NextPiece();
  // Where to release the pointer held at `pointer` so that the lifted piece's first cell lies on
  // the centre of its own board cell; false when that cell has no view.
  static bool DropPoint(const SquareCtr& heldPiece, engine::Vec2 pointer, engine::Vec2& drop);

 protected:
  void Start() override;

 private:
  engine::Routine Play();
};

}  // namespace game
