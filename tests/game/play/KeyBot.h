// The player's hands on the keyboard for the play tests: moves the focus ring with Tab, presses
// with Enter, and walks pieces over the board with the arrow keys, key events only.
#pragma once

#include <string_view>

#include "engine/testing/Harness.h"
#include "game/rules/Grid.h"

namespace engine {
class FocusNavigator;
class GameObject;
}  // namespace engine

namespace game {

class SquareCtr;

class KeyBot {
 public:
  explicit KeyBot(engine::testing::Harness& harness) : harness_(harness) {}

  engine::FocusNavigator* navigator() const;
  engine::GameObject* focused() const;
  // Presses Tab until the ring is on the object; false when a whole round never reaches it.
  bool FocusOn(const engine::GameObject* object);
  bool FocusOn(std::string_view path);
  // Focuses the object and presses Enter; false when it cannot be focused.
  bool Press(std::string_view path);
  // Lifts the piece with Enter, steps it with the arrow keys until its first cell lies over
  // `cell` and drops it with Enter; false when it could not be focused, lifted or brought there.
  bool PlaceAt(SquareCtr& piece, CellXY cell);
  bool PlaceOwn(SquareCtr& piece);
  // Lifts the piece and steps it over `cell` without dropping it.
  bool LiftTo(SquareCtr& piece, CellXY cell);
  // Steps the lifted piece over `cell`; false when it is not lifted or cannot get there.
  bool StepTo(SquareCtr& piece, CellXY cell);
  // Places every movable piece in its own place by keys, as long as one can be moved.
  void SolveLevel();

 private:
  engine::testing::Harness& harness_;
};

}  // namespace game
