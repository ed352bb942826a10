// The versus head pictures, packaged with the game under "heads/" and named as PlayerData.icon
// names them (ProfileRules::HeadName). A browser page fetches them after its first frame: whoever
// shows one asks again until it has arrived.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace game {

// The picture; a sprite without texture while a page is still fetching it, or (with a log line)
// when it is missing.
engine::Sprite HeadPicture(std::string_view icon);
// The asset path of the head named icon: "heads/head1".
std::string HeadPath(std::string_view icon);
// The tint of a head: a person who left for a robot to play on fades to grey, as nobody plays it.
engine::Color HeadTint(bool takenOver);

}  // namespace game
