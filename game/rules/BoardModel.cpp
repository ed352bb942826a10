/*
 * Keeps the state of a level in two forms that must agree: the grid, where covered cells are
 * marked, and the list of placements in order. Place and LayBack both go through Book, which
 * checks, marks and appends; Undo goes through TakeBack, which frees the cells from the stored
 * anchor and erases the entry. Mark alone changes only the grid, so a caller using it directly
 * must keep the two in step.
 */
#include "game/rules/BoardModel.h"

#include <algorithm>
#include <utility>

#include "game/rules/PieceMapping.h"

namespace game {

BoardModel::BoardModel(Grid board) : cells_(std::move(board)) {}

BoardModel::BoardModel(Grid board, const std::vector<Grid>& masks) : BoardModel(std::move(board)) {
  for (const Grid& mask : masks) AddPiece(PieceMapping::CellList(mask));
  // Set here because AddPiece leaves the piece count alone; a board filled by AddPiece needs
  // SetPieceCount before it can be solved.
  pieceCount_ = static_cast<int>(masks.size());
}

Grid BoardModel::Shape(int rows, int cols, bool tutorial) {
  Grid grid(rows, cols, kFree);
  if (!tutorial) return grid;
  const int r = rows - 1;
  const int c = cols - 1;
  // On a 6 x 6 board r and c are 5: nine cells go out, 27 stay in play, and (0, 1) is all that is
  // left of the top row.
  const CellXY cutOut[] = {{0, 0}, {0, 2}, {0, 3}, {0, 4}, {0, c}, {r, 0}, {r, 1}, {r, c - 1}, {r, c}};
  // On a narrow board some of the listed cells lie outside the grid and are skipped; one listed
  // twice is simply cut again.
  for (const CellXY cell : cutOut)
    if (grid.Contains(cell.x, cell.y)) grid(cell.x, cell.y) = kOut;
  return grid;
}

int BoardModel::AddPiece(std::vector<CellXY> points) {
  pieces_.push_back(std::move(points));
  return static_cast<int>(pieces_.size()) - 1;
}

const std::vector<CellXY>& BoardModel::PieceCells(int piece) const {
  // A lasting empty list, so that a reference can be returned for a bad index too. A reference
  // into pieces_ holds only until the next AddPiece, which may move the lists.
  static const std::vector<CellXY> kNone;
  return piece >= 0 && piece < AddedPieces() ? pieces_[static_cast<size_t>(piece)] : kNone;
}

CellXY BoardModel::OwnPlace(int piece) const {
  const std::vector<CellXY>& points = PieceCells(piece);
  return points.empty() ? CellXY{-1, -1} : points[0];
}

bool BoardModel::Fits(int piece, CellXY anchor) const {
  const std::vector<CellXY>& points = PieceCells(piece);
  if (points.empty() || (ownPlaceOnly_ && anchor != points[0])) return false;
  return PieceMapping::FitsAt(cells_, points, static_cast<int>(points.size()), anchor);
}

void BoardModel::Mark(int piece, CellXY anchor, bool cover) {
  const std::vector<CellXY>& points = PieceCells(piece);
  for (int k = 0; k < static_cast<int>(points.size()); ++k) {
    const CellXY cell = PieceMapping::MapCell(points, anchor, k);
    // Cells that are kOut stay out; without this test, freeing a piece could bring a cut-out cell
    // into play.
    if (cells_.Contains(cell.x, cell.y) && cells_(cell.x, cell.y) >= kFree)
      cells_(cell.x, cell.y) = cover ? kCovered : kFree;
  }
}

bool BoardModel::Book(int piece, CellXY anchor) {
  // Refusing a placed piece keeps at most one entry per piece, which AnchorOf and TakeBack rely on
  // when they stop at the first match.
  if (IsPlaced(piece) || !Fits(piece, anchor)) return false;
  Mark(piece, anchor, true);
  placed_.push_back({piece, anchor});
  return true;
}

bool BoardModel::Place(int piece, CellXY anchor) {
  if (!Book(piece, anchor)) return false;
  ++steps_;
  return true;
}

bool BoardModel::LayBack(int piece, CellXY anchor) { return Book(piece, anchor); }

std::optional<BoardModel::Placement> BoardModel::Undo() {
  if (placed_.empty()) return std::nullopt;
  // A copy, since TakeBack erases the entry it came from.
  const Placement last = placed_.back();
  TakeBack(last.piece);
  return last;
}

bool BoardModel::TakeBack(int piece) {
  const auto found =
      std::find_if(placed_.begin(), placed_.end(), [piece](const Placement& p) { return p.piece == piece; });
  if (found == placed_.end()) return false;
  // Before the erase, which invalidates the iterator holding the anchor.
  Mark(piece, found->anchor, false);
  placed_.erase(found);
  return true;
}

std::optional<CellXY> BoardModel::AnchorOf(int piece) const {
  for (const Placement& p : placed_)
    if (p.piece == piece) return p.anchor;
  return std::nullopt;
}

bool BoardModel::InOwnPlace(int piece) const {
  const std::optional<CellXY> anchor = AnchorOf(piece);
  return anchor && *anchor == OwnPlace(piece);
}

int BoardModel::InOwnPlaceCount() const {
  return static_cast<int>(std::count_if(placed_.begin(), placed_.end(),
                                        [this](const Placement& p) { return p.anchor == OwnPlace(p.piece); }));
}

bool BoardModel::AllInOwnPlace() const { return InOwnPlaceCount() == static_cast<int>(placed_.size()); }

bool BoardModel::IsSolved() const {
  // Without the test for 0, an empty level would count as solved, since nothing placed also passes
  // AllInOwnPlace.
  return pieceCount_ != 0 && pieceCount_ == static_cast<int>(placed_.size()) && AllInOwnPlace();
}

// With 8 pieces, 8 steps give 3 stars, 9 to 11 give 2 and 12 or more give 1. A step count below
// the piece count also gives 2.
int BoardModel::Stars() const {
  if (steps_ == pieceCount_) return 3;
  if (steps_ > pieceCount_ + 3) return 1;
  return 2;
}

}  // namespace game
