#include "game/scenes/PackList.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "game/app/LayoutKit.h"
#include "game/scenes/MyPicturesTile.h"
#include "game/scenes/PackCatalog.h"
#include "game/scenes/PackTile.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

constexpr int kColumns = 2;
constexpr Vec2 kGap{20, 18};        // between tiles
constexpr float kPadding = 16;      // above the first row and below the last
constexpr float kFrameMargin = 14;  // the frame reaches this far round the clipped area

}  // namespace

GameObject* BuildPackList(GameObject* parent, Vec3 at, Vec2 size, GameObject* goldShop) {
  layout::Picture("PackListFrame", parent, at, {size.x + 2 * kFrameMargin, size.y + 2 * kFrameMargin}, "tray");
  // Transparent but hit, so a drag between the tiles scrolls too.
  engine::Image* viewport = layout::Box("PackList", parent, at, size, engine::Color::Clear());
  viewport->SetRaycastTarget(true);
  GameObject* list = viewport->gameObject();
  list->AddComponent<engine::RectMask>();

  // "My pictures" first, then the catalogue. The page takes no dropped files, so it has no
  // pictures of the player's to show.
#if defined(__EMSCRIPTEN__)
  constexpr int kOwnTiles = 0;
#else
  constexpr int kOwnTiles = 1;
#endif
  const int tiles = static_cast<int>(kPacks.size()) + kOwnTiles;
  const int rows = (tiles + kColumns - 1) / kColumns;
  const float pitchY = kPackTileSize.y + kGap.y;
  const float height = 2 * kPadding + static_cast<float>(rows) * pitchY - kGap.y;
  GameObject* content = GameObject::Create("Content", list);
  content->SetSize({size.x, height});
  content->SetLocalPosition({0, size.y / 2 - height / 2, 0});  // its top at the list's top

  const float pitchX = kPackTileSize.x + kGap.x;
  for (int i = 0; i < tiles; ++i) {
    const int row = i / kColumns, column = i % kColumns;
    const float x = (static_cast<float>(column) - (kColumns - 1) / 2.f) * pitchX;
    const float y = height / 2 - kPadding - kPackTileSize.y / 2 - static_cast<float>(row) * pitchY;
    if (i < kOwnTiles)
      BuildMyPicturesTile(content, {x, y, 0});
    else
      BuildPackTile(content, {x, y, 0}, kPacks[static_cast<size_t>(i - kOwnTiles)], goldShop);
  }

  auto* scroll = list->AddComponent<engine::ScrollRect>();
  scroll->content = content;
  return list;
}

}  // namespace game
