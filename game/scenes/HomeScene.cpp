#include "game/scenes/HomeScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "game/app/LayoutKit.h"
#include "game/core/GameHelper.h"
#include "game/scenes/AppServices.h"
#include "game/scenes/PanelKit.h"

namespace game {

// Stand-in until the home screen is built: the background and a play button.
void BuildHomeScene() {
  engine::GameObject* camera = engine::GameObject::Create("Main Camera");
  camera->AddComponent<engine::Camera>();
  PlaceAppServices();
  layout::Picture("Background", nullptr, {}, panel::kCanvasSize, "background_home");
  engine::GameObject* home = engine::GameObject::Create(std::string(kHomeUI));
  home->SetSize(panel::kCanvasSize);
  layout::IconButton(std::string(kHomePlayButton), home, {}, "btn_play", [] {
    GameHelper::Instance().imgs.clear();
    engine::Scenes::Load(std::string(kGameScene));
  });
}

}  // namespace game
