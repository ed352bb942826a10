// Plays the whole solo game by itself through the same pointer events a player makes: presses
// play on the home screen, drags each movable piece so it lands on its own place, presses the
// level-complete panel's next button once that button can be pressed, and closes a panel that
// opens by itself over one of those buttons.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {

class SquareCtr;

class AutoPlayer final : public engine::Component {
 public:
  // A pointer of its own, so a real mouse in the window does not interfere with its gestures.
  static constexpr int kPointerId = 9;
  static constexpr float kPause = 0.45f;
  static constexpr int kDragFrames = 24;
  // Drops of one piece that may fail (its place taken, a panel over the tray) before it is left alone.
  static constexpr int kMaxAttempts = 3;
  // How far beyond the drag threshold a gesture reaches, so that it surely starts a drag.
  static constexpr float kDragClearance = 20;

  // The next piece to play: movable, not placed, resting in its tray slot and not in leaveAlone;
  // null when none.
  static SquareCtr* NextPiece(const std::vector<engine::Ref<SquareCtr>>& leaveAlone = {});
  // Where to release the pointer held at `pointer` so that the lifted piece's first cell lies on
  // the centre of its own board cell; false when that cell has no view.
  static bool DropPoint(const SquareCtr& heldPiece, engine::Vec2 pointer, engine::Vec2& drop);
  // The points a dragging hand passes from press to drop: straight there, or first away and back
  // when the drop is so near the press that the straight way would never start a drag.
  static std::vector<engine::Vec2> DragPath(engine::Vec2 press, engine::Vec2 drop, float dragThreshold);
  // The buttons named `name` in root's subtree that are shown and interactable, and the first of them.
  static std::vector<engine::Button*> ShownButtons(const engine::GameObject* root, std::string_view name);
  static engine::Button* ShownButton(const engine::GameObject* root, std::string_view name);
  // The first of them that a tap at its centre would click: nothing else that takes input covers it.
  static engine::Button* PressableButton(const engine::GameObject* root, std::string_view name);

 protected:
  void Start() override;

 private:
  engine::Routine Play();
  // The home screen's play button or the level-complete panel's next button when one can be
  // pressed, or the close button of a panel that covers it; null when there is nothing to press.
  static engine::Button* ButtonToPress();
  // The pieces whose drops failed kMaxAttempts times in this level.
  std::vector<engine::Ref<SquareCtr>> GivenUp();

  std::vector<engine::Ref<SquareCtr>> failedDrops_;  // one entry per failed drop
};

}  // namespace game
