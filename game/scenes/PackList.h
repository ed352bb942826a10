// The home screen's scrolling list of picture-pack tiles, two to a row, clipped to its frame.
#pragma once

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace game {

// The list's viewport "PackList" (carrying the scroll view) centred at `at` under parent; its
// scrolled child "Content" holds the "My pictures" tile, then one tile per pack of the catalogue.
engine::GameObject* BuildPackList(engine::GameObject* parent, engine::Vec3 at, engine::Vec2 size,
                                  engine::GameObject* goldShop);

}  // namespace game
