// Keeps the solo level being played in the stored settings after every placement and undo, and
// gives it back when the same level is opened again: same number, pack, picture, mode and board.
#pragma once

#include <optional>
#include <string>

#include "game/rules/Grid.h"
#include "game/rules/SavedLevel.h"

namespace game {

class LevelResume {
 public:
  LevelResume() = default;
  // The level being opened: its stored number, the pack and picture it shows, tutorial or not.
  LevelResume(int level, std::string pack, std::string picture, bool tutorial);

  // The stored level in progress when it is this level on this board and each of its placements
  // still fits there in turn; nothing otherwise, and the level starts fresh.
  std::optional<SavedLevel> Stored(const Grid& board) const;
  // Lays the stored placements back on the board model, whose piece k was cut as the stored
  // level's mask k, with its steps.
  void Restore(const SavedLevel& saved) const;
  // Stores the board model's cut, placed pieces and steps.
  void Save() const;
  // Once solved, a level starts fresh.
  static void Forget();
  // Whether a stored level's picture is the picture being opened. A player's own picture was
  // once stored as its prepared copy, "pictures/.cache/NAME.png", and is now stored as the
  // player's file "pictures/NAME": a level left unfinished under the old form still comes back.
  static bool SamePicture(const std::string& stored, const std::string& opened);

 private:
  int level_ = 0;
  std::string pack_;
  std::string picture_;
  bool tutorial_ = false;
};

}  // namespace game
