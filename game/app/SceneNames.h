// The names by which scenes and scene objects are looked up: the three scenes, the children of a
// level scene's "UI" that the HUD finds, the panels, and the buttons that the autoplayer presses.
#pragma once

#include <string_view>

namespace game {

// Scenes.
inline constexpr std::string_view kHomeScene = "HomeScene";
inline constexpr std::string_view kGameScene = "GameScene";
inline constexpr std::string_view kRobotScene = "RobotScene";

// The HUD root of a level scene and its direct children.
inline constexpr std::string_view kUI = "UI";
inline constexpr std::string_view kMainPanel = "mainPanel";
inline constexpr std::string_view kItemPanel = "itemPanel";
inline constexpr std::string_view kBtnShare = "btn_share";
inline constexpr std::string_view kPanelSetting = "PanelSetting";
inline constexpr std::string_view kPanelComplete = "PanelComplete";
inline constexpr std::string_view kPanelResult = "PanelResult";

// Panels that several screens place.
inline constexpr std::string_view kPanelGold = "PanelGold";
inline constexpr std::string_view kPanelRate = "PanelRate";
inline constexpr std::string_view kPanelDaily = "PanelDaily";
// The versus entry's panels on the home screen: the player profile and matchmaking.
inline constexpr std::string_view kPanelSelectHead = "PanelSelectHead";
inline constexpr std::string_view kPanelSearchPK = "PanelSearchPK";

// The home screen's root and the play button that starts a solo level with the standard pictures.
inline constexpr std::string_view kHomeUI = "HomeUI";
inline constexpr std::string_view kHomePlayButton = "btn_playNow";
// The home screen's versus button.
inline constexpr std::string_view kHomeVersusButton = "btn_pk";
// The profile panel's button on to matchmaking.
inline constexpr std::string_view kProfileContinueButton = "btnContinue";
// The level-complete panel's next-level button.
inline constexpr std::string_view kCompleteNextButton = "btnNext";
// The versus result panel's next-match button.
inline constexpr std::string_view kResultNextButton = "btnNext";
// The room host's START on the matchmaking panel.
inline constexpr std::string_view kSearchStartButton = "btnStart";
// Every panel's close button (the autoplayer closes a panel that opened by itself over what it plays).
inline constexpr std::string_view kPanelCloseButton = "btn_close";

}  // namespace game
