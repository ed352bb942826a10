#include "game/scenes/ResultPanel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/app/SceneNames.h"
#include "game/scenes/PanelKit.h"

namespace game {

// Stand-in until the panel is built: an empty hidden root with the panel's name.
engine::GameObject* BuildResultPanel(engine::GameObject* ui, engine::GameObject* goldTarget) {
  (void)goldTarget;
  engine::GameObject* root = panel::Root(std::string(kPanelResult), ui);
  root->SetActive(false);
  return root;
}

}  // namespace game
