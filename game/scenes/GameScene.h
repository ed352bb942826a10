// The solo level scene "GameScene": background, the HUD root "UI" with the board panel
// "mainPanel", the tray "itemPanel", the markers, the bars, the share button and the hand.
#pragma once

#include "game/app/SceneNames.h"

namespace game {

void BuildGameScene();

}  // namespace game
