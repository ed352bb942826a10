// The gold shop "PanelGold": a rewarded video for 10 gold whose coin flies to goldTarget, and a close
// button. Placed by the home screen and both level scenes.
// Returns the panel's root, hidden.
#pragma once

namespace engine {
class GameObject;
}

namespace game {

engine::GameObject* BuildGoldShopPanel(engine::GameObject* parent, engine::GameObject* goldTarget);

}  // namespace game
