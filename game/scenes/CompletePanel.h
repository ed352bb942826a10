// The level-complete panel "PanelComplete" under a level scene's "UI": title, gold flight to
// goldTarget, three star slots, back, double and next buttons; ratePanel is the rate prompt it may open.
// Returns the panel's root, hidden.
#pragma once

namespace engine {
class GameObject;
}

namespace game {

engine::GameObject* BuildCompletePanel(engine::GameObject* ui, engine::GameObject* goldTarget,
                                       engine::GameObject* ratePanel);

}  // namespace game
