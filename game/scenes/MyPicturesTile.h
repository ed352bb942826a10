// The template of the "My pictures" tile: a pack tile whose cover well says how to add pictures
// while there are none, with a note strip over the cover when some are hard to tell apart.
#pragma once

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace game {

class MyPicturesItem;

inline constexpr const char* kMyPicturesTileName = "Pack_mypictures";

MyPicturesItem* BuildMyPicturesTile(engine::GameObject* parent, engine::Vec3 at);

}  // namespace game
