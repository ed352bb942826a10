// Keyboard play in a scene: the focus navigator, drawn above every layer, and the keys that need
// no button on screen (M: music on and off, through the settings panel's own switch).
#pragma once

#include <string_view>

namespace engine {
class GameObject;
}

namespace game {

inline constexpr std::string_view kKeyboardFocus = "KeyboardFocus";

// Above the rewarded video layer and the share toast, whose buttons the keys reach too.
inline constexpr int kKeyboardFocusLayer = 1200;

// settingPanel: the scene's settings panel (carrying SettingCtr), or null.
engine::GameObject* PlaceKeyboardPlay(engine::GameObject* settingPanel);

}  // namespace game
