// The rate panel "PanelRate": asks for a rating in the store, with rate, later and close buttons.
// Returns the panel's root, hidden.
#pragma once

namespace engine {
class GameObject;
}

namespace game {

engine::GameObject* BuildRatePanel(engine::GameObject* parent);

}  // namespace game
