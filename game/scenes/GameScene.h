// The solo level scene "GameScene": background, the HUD root "UI" with the board panel
// "mainPanel", the tray "itemPanel", the markers, the bars, the share button and the hand.
#pragma once

#include <string_view>

namespace game {

inline constexpr std::string_view kGameScene = "GameScene";

void BuildGameScene();

}  // namespace game
