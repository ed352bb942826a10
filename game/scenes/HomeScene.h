// The home scene "HomeScene": the gold label, the settings, gold and daily buttons, the play
// buttons, the versus entry and the picture-pack list, with the panels they open.
#pragma once

#include "game/app/SceneNames.h"

namespace game {

void BuildHomeScene();

}  // namespace game
