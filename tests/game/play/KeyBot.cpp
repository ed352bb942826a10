/*
 * Turns moves such as putting a piece on a cell into key presses on the harness. FocusOn tabs to
 * an object, Enter presses or lifts it, StepTo walks a lifted piece with the arrows, and a second
 * Enter drops it. Each stage returns false when it fails, so later keys are not sent to the wrong
 * object.
 */
#include "tests/game/play/KeyBot.h"

#include <SDL_keycode.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/FocusNavigator.h"
#include "game/core/GameHelper.h"
#include "game/core/SquareCtr.h"
#include "game/scenes/KeyboardPlay.h"
#include "game/solo/AutoPlayer.h"

namespace game {

engine::FocusNavigator* KeyBot::navigator() const {
  engine::GameObject* root = harness_.Find(std::string(kKeyboardFocus));
  return root ? root->GetComponent<engine::FocusNavigator>() : nullptr;
}

engine::GameObject* KeyBot::focused() const {
  engine::FocusNavigator* nav = navigator();
  return nav ? nav->focused() : nullptr;
}

bool KeyBot::FocusOn(const engine::GameObject* object) {
  engine::FocusNavigator* nav = navigator();
  if (!nav || !object) return false;
  // Leaves a margin over one full round: with 4 reachable objects, round is 5 and up to six Tabs
  // are sent.
  const size_t round = nav->Reachable().size() + 1;
  for (size_t k = 0; k <= round; ++k) {
    // Focus alone is not enough, the ring has to be visible too.
    if (focused() == object && nav->ringShown()) return true;
    harness_.PressKey(SDLK_TAB);
  }
  return focused() == object;
}

bool KeyBot::FocusOn(std::string_view path) { return FocusOn(harness_.Find(path)); }

bool KeyBot::Press(std::string_view path) {
  if (!FocusOn(path)) return false;
  harness_.PressKey(SDLK_RETURN);
  return true;
}

bool KeyBot::LiftTo(SquareCtr& piece, CellXY cell) {
  if (!FocusOn(piece.gameObject())) return false;
  harness_.PressKey(SDLK_RETURN);
  return StepTo(piece, cell);
}

bool KeyBot::StepTo(SquareCtr& piece, CellXY cell) {
  if (!piece.isLifted()) return false;
  const GameHelper& helper = GameHelper::Instance();
  for (int steps = 0; steps < 30; ++steps) {
    // Read again after every key, so a piece held at an edge simply uses up the 30 tries.
    const CellXY at = helper.FindTheNearestIndex(piece);
    if (at == cell) return true;
    // Along the row first, then up or down the column: the tutorial's top row has gaps.
    if (at.y != cell.y)
      harness_.PressKey(at.y < cell.y ? SDLK_RIGHT : SDLK_LEFT);
    else
      harness_.PressKey(at.x > cell.x ? SDLK_UP : SDLK_DOWN);
  }
  return false;
}

bool KeyBot::PlaceAt(SquareCtr& piece, CellXY cell) {
  if (!LiftTo(piece, cell)) return false;
  harness_.PressKey(SDLK_RETURN);
  return true;
}

bool KeyBot::PlaceOwn(SquareCtr& piece) { return PlaceAt(piece, piece.firstXY); }

void KeyBot::SolveLevel() {
  for (int moves = 0; moves < 40; ++moves) {
    SquareCtr* piece = AutoPlayer::NextPiece();
    // Stops when no piece is left or one cannot be placed; 40 moves bound the loop.
    if (!piece || !PlaceOwn(*piece)) return;
  }
}

}  // namespace game
