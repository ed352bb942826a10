// The engine demo opened until the game's own scenes exist: images, hexagonal picture cells,
// text, a button, a draggable piece and looping tweens.
#pragma once

#include <string_view>

namespace game {

inline constexpr std::string_view kDemoScene = "DemoScene";

void BuildDemoScene();

}  // namespace game
