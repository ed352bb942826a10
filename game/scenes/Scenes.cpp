/*
 * Ties each scene name to its builder function and sets ScenePicturesHere as the gate for loads,
 * so a new scene has to be registered here under its name.
 */
#include "game/scenes/Scenes.h"

#include <string>

#include "engine/core/SceneManager.h"
#include "game/scenes/GameScene.h"
#include "game/scenes/HomeScene.h"
#include "game/scenes/RobotScene.h"
#include "game/scenes/ScenePictures.h"

namespace game {

void RegisterScenes(engine::SceneManager& scenes) {
  scenes.Register(std::string(kHomeScene), BuildHomeScene);
  scenes.Register(std::string(kGameScene), BuildGameScene);
  scenes.Register(std::string(kRobotScene), BuildRobotScene);
  scenes.SetLoadGate(ScenePicturesHere);
}

}  // namespace game
