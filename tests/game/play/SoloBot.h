// The player's hands for the level scene play tests: finds pieces in the tray and drags them
// with pointer events, to their own places or to any chosen board cell or canvas point.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/testing/Harness.h"
#include "game/rules/Grid.h"

namespace game {

class SquareCtr;

class SoloBot {
 public:
  explicit SoloBot(engine::testing::Harness& harness) : harness_(harness) {}

  // The playable (type 1) pieces of the tray in child order, and their static copies.
  std::vector<SquareCtr*> Pieces(int type = 1) const;
  // Presses the piece's first cell in the tray, drags so that its first cell lands on `cell`
  // and releases; a frame passes after the release.
  void DragToCell(SquareCtr& piece, CellXY cell);
  void DragToOwnPlace(SquareCtr& piece);
  // Presses the piece and releases it with its first cell at a canvas point.
  void DragToPoint(SquareCtr& piece, engine::Vec2 point);
  // Places every movable piece in its own place, as long as one can be moved.
  void SolveLevel();
  // On a solved level: waits until the level-complete panel's next button takes presses, presses
  // it and lets the next level start. False when the button never became usable.
  bool NextLevel();

 private:
  engine::Vec2 CellCentre(CellXY cell) const;
  engine::testing::Harness& harness_;
};

}  // namespace game
