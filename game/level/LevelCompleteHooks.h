// What the HUD asks of the solo scene's level-complete panel on "PanelComplete" when a level is
// solved, so the HUD needs nothing of the panel's code.
#pragma once

namespace game {

class LevelCompleteHooks {
 public:
  virtual ~LevelCompleteHooks() = default;
  // The panel's timed sequence: title, gold, stars, then its buttons.
  virtual void ComleteAnim() = 0;
};

}  // namespace game
