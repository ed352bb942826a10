/*
 * Deals one round of a race with the game's own board and partition rules, then flattens the
 * resulting grids into the plain cell and coordinate lists of a RoundLayout.
 */
#include "server/race/RoundCut.h"

#include "game/rules/BoardModel.h"
#include "game/rules/LevelPartition.h"

namespace server {
namespace {

// The versus board: the solo board's size, every cell in play.
constexpr int kRows = 5;
constexpr int kCols = 8;

}  // namespace

RoundCut RoundCut::Make(game::RandomSource& random) {
  RoundCut cut;
  // The picture is drawn before the cut from the same random source, so swapping the two changes
  // the round a given seed produces.
  cut.picture = random.Range(1, kPictureCount + 1);
  cut.board = game::BoardModel::Shape(kRows, kCols, false);
  cut.masks = game::LevelPartition::splitDatas(cut.board, kRoundPieces, random);
  return cut;
}

RoundLayout RoundCut::Layout(int round) const {
  RoundLayout layout;
  layout.round = round;
  layout.picture = picture;
  for (int r = 0; r < board.rows(); ++r) {
    auto& row = layout.cells.emplace_back();
    for (int c = 0; c < board.cols(); ++c) row.push_back(board(r, c) == game::BoardModel::kFree ? 1 : 0);
  }
  for (const game::Grid& mask : masks) {
    auto& piece = layout.pieces.emplace_back();
    for (int r = 0; r < mask.rows(); ++r)
      for (int c = 0; c < mask.cols(); ++c)
        if (mask(r, c) == 1) piece.emplace_back(r, c);
  }
  return layout;
}

}  // namespace server
