// The matchmaking panel "PanelSearchPK" of the home screen: the timed search, the player and the
// two robots appearing, then the versus scene.
// Returns the panel's root, hidden.
#pragma once

namespace engine {
class GameObject;
}

namespace game {

engine::GameObject* BuildMatchPanel(engine::GameObject* parent);

}  // namespace game
