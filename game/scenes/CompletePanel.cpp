#include "game/scenes/CompletePanel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/app/SceneNames.h"
#include "game/scenes/PanelKit.h"

namespace game {

// Stand-in until the panel is built: an empty hidden root with the panel's name.
engine::GameObject* BuildCompletePanel(engine::GameObject* ui, engine::GameObject* goldTarget, engine::GameObject* ratePanel) {
  (void)goldTarget;
  (void)ratePanel;
  engine::GameObject* root = panel::Root(std::string(kPanelComplete), ui);
  root->SetActive(false);
  return root;
}

}  // namespace game
