// The game's scenes, registered with the engine by name, and the one opened first.
#pragma once

#include <string_view>

#include "game/app/SceneNames.h"

namespace engine {
class SceneManager;
}

namespace game {

inline constexpr std::string_view kFirstScene = kHomeScene;

void RegisterScenes(engine::SceneManager& scenes);

}  // namespace game
