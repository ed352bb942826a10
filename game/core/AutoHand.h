// The hand both autoplayers play with: a pointer of its own that, after each pause, taps what its
// mode picks, types into the focused text field, or drags the next piece so it lands on its place.
#pragma once

#include <string>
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

class AutoHand : public engine::Component {
 public:
  // A pointer of its own, so a real mouse in the window does not interfere with its gestures.
  static constexpr int kPointerId = 9;
  static constexpr float kPause = 0.45f;
  static constexpr int kDragFrames = 24;
  // Drops of one piece that may fail (its place taken, a panel over the tray) before it is left alone.
  static constexpr int kMaxAttempts = 3;
  // How far beyond the drag threshold a gesture reaches, so that it surely starts a drag.
  static constexpr float kDragClearance = 20;

  // What the hand does after a pause.
  struct Turn {
    enum class Kind { Wait, Tap, Type, PlayPiece };
    Kind kind = Kind::Wait;
    engine::Vec2 at;   // Tap: where
    std::string text;  // Type: what the focused field holds afterwards

    static Turn Nothing() { return {}; }
    static Turn TapOn(const engine::GameObject& target);
    // Clears the focused field with keys, types `text` and ends the edit with Enter.
    static Turn Type(std::string text);
    // Drags the next piece to its place; nothing when there is none.
    static Turn PlayPiece();
  };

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
  // Whether a tap at the object's centre reaches it: nothing else that takes input covers it.
  static bool TapReaches(const engine::GameObject& object);
  // The first shown button named `name` that a tap at its centre would click.
  static engine::Button* PressableButton(const engine::GameObject* root, std::string_view name);
  // That button, or when a panel that opened by itself (the daily reward, the rate prompt) covers
  // it, the close button of that panel; null when there is nothing to press.
  static engine::Button* ButtonOrCoverClose(const engine::GameObject* root, std::string_view name);

 protected:
  void Start() override;
  // The mode's choice for this turn.
  virtual Turn NextTurn() = 0;

 private:
  engine::Routine Play();
  // The pieces whose drops failed kMaxAttempts times in this level.
  std::vector<engine::Ref<SquareCtr>> GivenUp();

  std::vector<engine::Ref<SquareCtr>> failedDrops_;  // one entry per failed drop
};

}  // namespace game
