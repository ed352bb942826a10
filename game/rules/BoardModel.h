// The board of one level as plain data, and its rules: which cells are in play, free or covered,
// the pieces cut from it, where the placed ones lie in placement order and the steps taken;
// placing, taking back, the solved check, how many pieces lie in their own place, and the stars.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/rules/Grid.h"

namespace game {

class BoardModel {
 public:
  // Board cell values.
  static constexpr int32_t kOut = 0;
  static constexpr int32_t kFree = 1;
  static constexpr int32_t kCovered = 2;

  struct Placement {
    int piece = 0;
    CellXY anchor;  // the board cell under the piece's first cell
    friend bool operator==(const Placement&, const Placement&) = default;
  };

  BoardModel() = default;
  // A board whose cells in play hold 1 (kFree), everything else 0; no pieces and a piece count of 0.
  explicit BoardModel(Grid board);
  // The board cut into masks: piece k is masks[k], and the piece count is theirs.
  BoardModel(Grid board, const std::vector<Grid>& masks);

  // A rows x cols board: all in play, or the tutorial's shape with cells cut out along its edges.
  static Grid Shape(int rows, int cols, bool tutorial);

  const Grid& cells() const { return cells_; }

  // The number of pieces the level is cut into, which the solved check and the stars count on.
  int PieceCount() const { return pieceCount_; }
  void SetPieceCount(int count) { pieceCount_ = count; }
  // Adds a piece by its cell list (PieceMapping::CellList) and returns its index.
  int AddPiece(std::vector<CellXY> points);
  int AddedPieces() const { return static_cast<int>(pieces_.size()); }
  // Empty for an index that names no piece.
  const std::vector<CellXY>& PieceCells(int piece) const;
  // Where the piece's first cell lies in its own place; (-1, -1) for no piece.
  CellXY OwnPlace(int piece) const;

  // With this set a piece fits only in its own place (the tutorial, whose pieces fill its board).
  void SetOwnPlaceOnly(bool only) { ownPlaceOnly_ = only; }

  // Whether every cell of the piece, its first on anchor, lands on a free cell in play.
  bool Fits(int piece, CellXY anchor) const;
  // Covers (or frees) the cells the piece lands on from anchor that lie on the board and in play;
  // the others are skipped.
  void Mark(int piece, CellXY anchor, bool cover);
  // When the piece is not placed and fits at anchor: covers its cells, books it as the latest
  // placement and counts a step. False changes nothing.
  bool Place(int piece, CellXY anchor);
  // Place without counting a step: a stored level laid back.
  bool LayBack(int piece, CellXY anchor);
  // Takes back the latest placement, freeing its cells; nothing when none is placed.
  std::optional<Placement> Undo();
  // Takes the piece back wherever it lies in the order; false when it is not placed.
  bool TakeBack(int piece);

  // In placement order, the latest last.
  const std::vector<Placement>& placements() const { return placed_; }
  std::optional<CellXY> AnchorOf(int piece) const;
  bool IsPlaced(int piece) const { return AnchorOf(piece).has_value(); }
  bool InOwnPlace(int piece) const;
  // The progress count: how many placed pieces lie in their own place.
  int InOwnPlaceCount() const;
  // True with nothing placed.
  bool AllInOwnPlace() const;
  // Every piece of a non-empty level placed, each in its own place.
  bool IsSolved() const;

  // Placements made, hints included; taking back lowers nothing.
  int Steps() const { return steps_; }
  void SetSteps(int steps) { steps_ = steps; }
  // 3 for no extra placement, 2 for up to three, 1 beyond.
  int Stars() const;

 private:
  bool Book(int piece, CellXY anchor);

  Grid cells_;
  std::vector<std::vector<CellXY>> pieces_;
  std::vector<Placement> placed_;
  int pieceCount_ = 0;
  int steps_ = 0;
  bool ownPlaceOnly_ = false;
};

}  // namespace game
