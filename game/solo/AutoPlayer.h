// Plays the whole solo game by itself through the same pointer events a player makes: presses
// play on the home screen, drags each movable piece so it lands on its own place, presses the
// level-complete panel's next button once that button can be pressed, and closes a panel that
// opens by itself over one of those buttons.
#pragma once

#include "game/core/AutoHand.h"

namespace engine {
class Button;
}

namespace game {

class AutoPlayer final : public AutoHand {
 public:
  // The home screen's play button or the level-complete panel's next button when one can be
  // pressed, or the close button of a panel that covers it; null when there is nothing to press.
  static engine::Button* ButtonToPress();

 protected:
  Turn NextTurn() override;
};

}  // namespace game
