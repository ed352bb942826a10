/*
 * Lets callers fill in and start the result display without knowing its class.
 */
#pragma once

namespace game {

class VersusResultHooks {
 public:
  virtual ~VersusResultHooks() = default;
  virtual void ConfigStatus(bool won) = 0;
  virtual void ShowAnim(bool won) = 0;
};

}  // namespace game
