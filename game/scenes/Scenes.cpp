#include "game/scenes/Scenes.h"

#include <string>

#include "engine/core/SceneManager.h"

namespace game {

void RegisterScenes(engine::SceneManager& scenes) { scenes.Register(std::string(kGameScene), BuildGameScene); }

}  // namespace game
