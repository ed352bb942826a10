// The template of one picture-pack tile: the cover in its frame, the pack's name and picture count,
// the lock and the unlock button with the price while locked, a check mark once unlocked.
#pragma once

#include "engine/core/Math.h"
#include "game/scenes/PackCatalog.h"

namespace engine {
class GameObject;
}

namespace game {

class ImgItem;

inline constexpr engine::Vec2 kPackTileSize{330, 350};

// A tile for pack under parent at `at`; goldShop (may be null) opens when the player cannot pay.
ImgItem* BuildPackTile(engine::GameObject* parent, engine::Vec3 at, const PackInfo& pack, engine::GameObject* goldShop);

}  // namespace game
