// The versus head pictures, packaged with the game under "heads/" and named as PlayerData.icon
// names them: "head1" to "head11".
#pragma once

#include <string>
#include <string_view>

#include "engine/render/Sprite.h"

namespace game {

inline constexpr int kHeadCount = 11;

// "head" followed by the number.
std::string HeadName(int number);
// The picture, or a sprite without texture (and a log line) when it is missing.
engine::Sprite HeadPicture(std::string_view icon);

}  // namespace game
