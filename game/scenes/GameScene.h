// The solo level scene "GameScene": background, the HUD root "UI" with the board panel
// "mainPanel", the tray "itemPanel", the markers, the button bars, the share button, the hand and
// the panels (level complete, rate, gold shop, settings).
#pragma once

#include "game/app/SceneNames.h"

namespace game {

void BuildGameScene();

}  // namespace game
