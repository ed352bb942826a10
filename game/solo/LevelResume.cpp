/*
 * Keeps one unfinished solo level as text under a single settings key and decides whether it
 * belongs to the level being opened. Stored parses and checks the text, the caller builds the
 * pieces from the masks it returns, and Restore then replays the placements on them. Save writes
 * the current board over the entry, and Forget removes it.
 */
#include "game/solo/LevelResume.h"

#include <filesystem>
#include <string_view>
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

// The checks run from text to identity to board, and a refusal leaves the stored entry untouched;
// it stays until a later Save overwrites it or Forget deletes it.
std::optional<SavedLevel> LevelResume::Stored(const Grid& board) const {
  const std::string text = engine::Prefs::GetString(AppUtil::LevelInProgress, "");
  if (text.empty()) return std::nullopt;
  std::optional<SavedLevel> saved = SavedLevel::Parse(text);
  if (!saved) {
    engine::Log::Info("LevelResume: the stored level in progress is damaged or of another version; starting afresh");
    return std::nullopt;
  }
  // Another level, pack or picture was left unfinished: it waits for its own turn.
  if (saved->level != level_ || saved->pack != pack_ || !SamePicture(saved->picture, picture_) ||
      saved->tutorial != tutorial_)
    return std::nullopt;

  if (!saved->Board(board)) {
    engine::Log::Info("LevelResume: the stored level in progress does not fit this board; starting afresh");
    return std::nullopt;
  }
  return saved;
}

bool LevelResume::SamePicture(const std::string& stored, const std::string& opened) {
  if (stored == opened) return true;
  const std::filesystem::path copy(stored);
  const std::string name = copy.filename().string();
  constexpr std::string_view kCopyEnding = ".png";
  // The length test turns away a file named just ".png", which would leave no player file name
  // after the ending is cut off.
  if (copy.parent_path().filename() != ".cache" || name.size() <= kCopyEnding.size() || !name.ends_with(kCopyEnding))
    return false;
  // Steps out of ".cache" and drops the added ending: "pictures/.cache/cat.jpg.png" becomes
  // "pictures/cat.jpg".
  const std::filesystem::path player =
      copy.parent_path().parent_path() / name.substr(0, name.size() - kCopyEnding.size());
  return player == std::filesystem::path(opened);
}

// The pieces must already be registered with the helper, since PieceView looks them up by number.
// A placement that fails is logged and skipped, and the following ones are still tried.
void LevelResume::Restore(const SavedLevel& saved) const {
  GameHelper& helper = GameHelper::Instance();
  for (const SavedLevel::Placement& placement : saved.placed) {
    SquareCtr* piece = helper.PieceView(placement.piece);
    if (!piece || !helper.LayBack(*piece, placement.anchor))
      engine::Log::Warning("LevelResume: a stored piece has no place to go back to");
  }
  // Set after the replay, so the stored count stands whatever laying the pieces back did to it.
  helper.board.SetSteps(saved.steps);
  // The light pulses from the first placement of a level until it is solved.
  if (saved.steps > 0)
    if (HudHooks* hud = helper.hud()) hud->LightShowOrStop(true);
}

void LevelResume::Save() const {
  const BoardModel& board = GameHelper::Instance().board;
  // Without registered pieces there is no cut to store, and writing would replace the entry
  // already kept.
  if (board.AddedPieces() == 0) return;
  SavedLevel saved;
  saved.level = level_;
  saved.pack = pack_;
  saved.picture = picture_;
  saved.tutorial = tutorial_;
  saved.SetBoard(board);
  // One key holds one level, so this also replaces a different level that was still waiting.
  engine::Prefs::SetString(AppUtil::LevelInProgress, saved.Format());
}

void LevelResume::Forget() { engine::Prefs::DeleteKey(AppUtil::LevelInProgress); }

}  // namespace game
