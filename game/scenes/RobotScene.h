// The versus scene "RobotScene": the level scene's HUD, board and tray, the three status rows in
// their rank slots, the warning flash at the screen's edge, the round intro, and the panels
// (result, settings, gold shop).
#pragma once

#include "game/app/SceneNames.h"

namespace game {

void BuildRobotScene();

}  // namespace game
