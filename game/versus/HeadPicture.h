// The versus head pictures, packaged with the game under "heads/" and named as PlayerData.icon
// names them (ProfileRules::HeadName).
#pragma once

#include <string_view>

#include "engine/render/Sprite.h"

namespace game {

// The picture, or a sprite without texture (and a log line) when it is missing.
engine::Sprite HeadPicture(std::string_view icon);

}  // namespace game
