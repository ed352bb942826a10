/*
 * Writes the level in progress to a single settings key as text and checks it against the opened
 * level before giving it back. The caller asks Stored first, builds its pieces from the saved cut
 * if there is one, hands them to Track, and only then calls Restore. A piece is known by its index
 * in the cut, so masks, tracked pieces and stored placements must share one order. Save reads the
 * placed pieces and steps from GameHelper.
 */
#include "game/solo/LevelResume.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "game/app/AppUtil.h"
#include "game/core/GameHelper.h"
#include "game/core/HudHooks.h"
#include "game/core/SquareCtr.h"

namespace game {

LevelResume::LevelResume(int level, std::string pack, std::string picture, bool tutorial)
    : level_(level), pack_(std::move(pack)), picture_(std::move(picture)), tutorial_(tutorial) {}

std::optional<SavedLevel> LevelResume::Stored(const Grid& board) const {
  const std::string text = engine::Prefs::GetString(AppUtil::LevelInProgress, "");
  if (text.empty()) return std::nullopt;
  std::optional<SavedLevel> saved = SavedLevel::Parse(text);
  if (!saved) {
    engine::Log::Info("LevelResume: the stored level in progress is damaged or of another version; starting afresh");
    return std::nullopt;
  }
  // Another level, pack or picture was left unfinished: it waits for its own turn.
  if (saved->level != level_ || saved->pack != pack_ || saved->picture != picture_ || saved->tutorial != tutorial_)
    return std::nullopt;

  const auto unfit = [] {
    engine::Log::Info("LevelResume: the stored level in progress does not fit this board; starting afresh");
    return std::nullopt;
  };
  if (saved->cut.rows() != board.rows() || saved->cut.cols() != board.cols()) return unfit();
  // The cut must cover exactly the board's playable cells: a piece number on a cell that is not 1
  // is rejected, and so is a 1 that belongs to no piece.
  for (int i = 0; i < board.rows(); ++i)
    for (int j = 0; j < board.cols(); ++j)
      if ((saved->cut(i, j) > 0) != (board(i, j) == 1)) return unfit();

  // The placements are replayed in their stored order on a copy of the board. Cells taken by one
  // are marked 2, so the next is tested against what is still free.
  Grid covered = board;
  const std::vector<Grid> masks = saved->Masks();
  for (const SavedLevel::Placement& placement : saved->placed) {
    const std::vector<CellXY> points = SquareCtr::CellList(masks[static_cast<size_t>(placement.piece)]);
    const int count = static_cast<int>(points.size());
    if (!GameHelper::FitsAt(covered, points, count, placement.anchor)) return unfit();
    for (int k = 0; k < count; ++k) {
      const CellXY cell = GameHelper::MapCell(points, placement.anchor, k);
      covered(cell.x, cell.y) = 2;
    }
  }
  return saved;
}

void LevelResume::Track(const std::vector<Grid>& masks, const std::vector<SquareCtr*>& pieces) {
  // Without masks the cut stays empty, which makes Save do nothing; the same holds before Track is
  // first called.
  cut_ = masks.empty() ? Grid() : SavedLevel::CutOf(masks, masks.front().rows(), masks.front().cols());
  pieces_.assign(pieces.begin(), pieces.end());
}

void LevelResume::Restore(const SavedLevel& saved) const {
  GameHelper& helper = GameHelper::Instance();
  for (const SavedLevel::Placement& placement : saved.placed) {
    const size_t k = static_cast<size_t>(placement.piece);
    // An index past the tracked pieces, or a piece that is gone, is logged and skipped, and the
    // other placements are still laid back.
    SquareCtr* piece = k < pieces_.size() ? pieces_[k].get() : nullptr;
    if (!piece || !helper.LayBack(*piece, placement.anchor))
      engine::Log::Warning("LevelResume: a stored piece has no place to go back to");
  }
  // Set after the pieces are back, so the stored count is the one that stands.
  helper.StepCount = saved.steps;
  // The light pulses from the first placement of a level until it is solved.
  if (saved.steps > 0)
    if (HudHooks* hud = helper.hud()) hud->LightShowOrStop(true);
}

void LevelResume::Save() const {
  if (cut_.empty()) return;
  const GameHelper& helper = GameHelper::Instance();
  SavedLevel saved;
  saved.level = level_;
  saved.pack = pack_;
  saved.picture = picture_;
  saved.tutorial = tutorial_;
  saved.cut = cut_;
  saved.steps = helper.StepCount;
  for (const engine::Ref<SquareCtr>& placed : helper.squares) {
    // The position in pieces_ becomes the stored index, so the third tracked piece is written as
    // 2. Placed pieces that were not tracked are left out.
    const auto found = std::find(pieces_.begin(), pieces_.end(), placed);
    if (!placed || found == pieces_.end()) continue;
    saved.placed.push_back({static_cast<int>(found - pieces_.begin()), placed->MatchedXY});
  }
  engine::Prefs::SetString(AppUtil::LevelInProgress, saved.Format());
}

void LevelResume::Forget() { engine::Prefs::DeleteKey(AppUtil::LevelInProgress); }

}  // namespace game
