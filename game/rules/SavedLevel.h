// A solo level left unfinished in the compact form of one stored setting: which level, pack and
// picture it was, how its board was cut into pieces, where the placed ones lie and the steps taken.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/rules/BoardModel.h"
#include "game/rules/Grid.h"

namespace game {

// The stored text reads "v1;level;pack;picture;mode;RxC;cells;placed;steps": pack and picture
// with every byte outside printable ASCII, ';' and '%' written as %XX; mode "t" for the tutorial,
// "s" else; cells row by row, '.' out of play, else the piece's index in base 36; placed as
// "piece:row:column" entries joined by ',' in placement order, the anchor being the board cell
// under the piece's first cell.
class SavedLevel {
 public:
  using Placement = BoardModel::Placement;

  int level = 0;
  std::string pack;     // the picture pack's name; empty for the numbered level pictures
  std::string picture;  // the picture's resource path
  bool tutorial = false;
  Grid cut;  // per board cell: 0 out of play, k + 1 on the cells of piece k
  std::vector<Placement> placed;
  int steps = 0;

  // Null for anything this version did not write or that cannot be a level in progress: another
  // version, a damaged field, pieces that are not connected or numbered without gaps, a piece
  // placed twice or off the board, fewer steps than placements, or a solved board. Whether the
  // placements fit is for the board's rules to say.
  static std::optional<SavedLevel> Parse(std::string_view text);
  std::string Format() const;

  int PieceCount() const;
  // Piece k's mask, in the order the level laid them out.
  std::vector<Grid> Masks() const;
  // The cut, placements and steps of board, its pieces numbered as the board numbers them.
  void SetBoard(const BoardModel& board);
  // The level in progress on cells (1 on the cells in play): the pieces of the cut laid back in
  // placement order, with the steps. Nothing when the cut does not cover exactly the cells in
  // play or a placement does not fit where the ones before it left room.
  std::optional<BoardModel> Board(const Grid& cells) const;

  friend bool operator==(const SavedLevel&, const SavedLevel&) = default;

  static constexpr int kMaxPieces = 36;  // one base-36 digit per cell
  static constexpr int kMaxSide = 32;
};

}  // namespace game
