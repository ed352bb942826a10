// The call the board model makes upwards after every placement and undo, so that the solo level
// scene can keep the level in progress. The versus scene does not implement it: matches never resume.
#pragma once

namespace game {

class ProgressHooks {
 public:
  virtual ~ProgressHooks() = default;
  virtual void BoardChanged() = 0;
};

}  // namespace game
