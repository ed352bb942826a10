// The template of one picture-pack tile: the cover in its frame, the pack's name and picture count,
// the lock and the unlock button with the price while locked, a check mark once unlocked.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "game/scenes/PackCatalog.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class ImgItem;

inline constexpr engine::Vec2 kPackTileSize{330, 350};
// The cover well at the top of a tile, and where the name sits below the divider.
inline constexpr engine::Vec3 kPackCoverAt{0, 40, 0};
inline constexpr engine::Vec2 kPackCoverSize{240, 180};
inline constexpr float kPackBottomRowY = -130;

// What every tile has: the tile art taking presses, the cover in its frame (a plain well until a
// cover is set), the name and the "N pictures" count.
struct PackTileBody {
  engine::GameObject* tile = nullptr;
  engine::Image* cover = nullptr;
  engine::Text* name = nullptr;
  engine::Text* count = nullptr;
  engine::Text* countWord = nullptr;  // "pictures"
};
PackTileBody BuildPackTileBody(engine::GameObject* parent, engine::Vec3 at, std::string objectName, std::string caption,
                               int pictures);
// Text printed on the tile's cream body: no shadow, dark enough to read.
engine::Text* PrintOnTile(std::string name, engine::GameObject* tile, engine::Vec3 at, engine::Vec2 size,
                          std::string text, float fontSize, bool centred = true);

// A tile for pack under parent at `at`; goldShop (may be null) opens when the player cannot pay.
ImgItem* BuildPackTile(engine::GameObject* parent, engine::Vec3 at, const PackInfo& pack, engine::GameObject* goldShop);

}  // namespace game
