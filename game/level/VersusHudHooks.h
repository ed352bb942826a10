// The calls the versus standings make upwards into the running level scene's HUD. The HUD
// implements them on its "UI" object, so the standings need no scene code.
#pragma once

namespace game {

class VersusHudHooks {
 public:
  virtual ~VersusHudHooks() = default;
  // The standings changed order: move the status rows to the new ranks.
  virtual void RobotSort() = 0;
  // A robot finished the match: end it and show the result.
  virtual void RobotSuccess() = 0;
};

}  // namespace game
