#include "game/scenes/Scenes.h"

#include "engine/core/SceneManager.h"
#include "game/scenes/DemoScene.h"

namespace game {

void RegisterScenes(engine::SceneManager& scenes) { scenes.Register(std::string(kDemoScene), BuildDemoScene); }

}  // namespace game
