// The calls the board model makes upwards after every placement and undo, and the HUD once a level
// is solved, so that the solo level scene can keep the level in progress. The versus scene does
// not implement them: matches never resume.
#pragma once

namespace game {

class ProgressHooks {
 public:
  virtual ~ProgressHooks() = default;
  virtual void BoardChanged() = 0;
  // Once solved, a level starts fresh.
  virtual void LevelSolved() = 0;
};

}  // namespace game
