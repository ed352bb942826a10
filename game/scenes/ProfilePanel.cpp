#include "game/scenes/ProfilePanel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/app/SceneNames.h"
#include "game/scenes/PanelKit.h"

namespace game {

// Stand-in until the panel is built: an empty hidden root with the panel's name.
engine::GameObject* BuildProfilePanel(engine::GameObject* parent, engine::GameObject* matchPanel) {
  (void)matchPanel;
  engine::GameObject* root = panel::Root(std::string(kPanelSelectHead), parent);
  root->SetActive(false);
  return root;
}

}  // namespace game
