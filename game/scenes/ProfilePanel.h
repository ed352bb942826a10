// The player-profile panel "PanelSelectHead" of the home screen: the name field, the grid of head
// pictures and a confirm button that goes on to matchmaking (matchPanel).
// Returns the panel's root, hidden.
#pragma once

namespace engine {
class GameObject;
}

namespace game {

engine::GameObject* BuildProfilePanel(engine::GameObject* parent, engine::GameObject* matchPanel);

}  // namespace game
