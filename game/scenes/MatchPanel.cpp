#include "game/scenes/MatchPanel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/app/SceneNames.h"
#include "game/scenes/PanelKit.h"

namespace game {

// Stand-in until the panel is built: an empty hidden root with the panel's name.
engine::GameObject* BuildMatchPanel(engine::GameObject* parent) {
  engine::GameObject* root = panel::Root(std::string(kPanelSearchPK), parent);
  root->SetActive(false);
  return root;
}

}  // namespace game
