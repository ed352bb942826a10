// The settings panel "PanelSetting": the music, sound and motion switches and a close button.
// Returns the panel's root, hidden.
#pragma once

namespace engine {
class GameObject;
}

namespace game {

engine::GameObject* BuildSettingPanel(engine::GameObject* parent);

}  // namespace game
