#include "game/scenes/PackTile.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/app/LayoutKit.h"
#include "game/home/ImgItem.h"
#include "game/scenes/PanelKit.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

// The tile's art has a picture well at the top and a divider line below it; the tile is drawn
// taller than the art so the well holds the 240 x 180 cover with a frame round it.
constexpr Vec3 kCoverAt = kPackCoverAt;
constexpr Vec2 kCoverSize = kPackCoverSize;
constexpr Vec2 kCoverFrameSize{256, 196};
constexpr Vec3 kLockAt{0, 40, 0};
constexpr Vec2 kLockSize{88, 88};
constexpr float kCountY = -88;  // between the well and the divider
constexpr Vec2 kCountSize{130, 30};
constexpr float kCountFontSize = 22;
constexpr float kCountGap = 6;                  // between the number and the word
constexpr float kCountSplitX = -22;             // where they meet: left of centre, as the word is the longer part
constexpr float kBottomRowY = kPackBottomRowY;  // below the divider: the name, then the price or the check
constexpr Vec3 kNameAt{-70, kBottomRowY, 0};
constexpr Vec2 kNameSize{170, 46};
constexpr float kNameFontSize = 26;
constexpr Vec3 kUnlockAt{86, kBottomRowY, 0};
constexpr Vec2 kUnlockSize{136, 52};
constexpr Vec3 kUnlockCoinAt{-36, 2, 0};
constexpr Vec2 kUnlockCoinSize{36, 36};
constexpr Vec3 kPriceAt{16, 2, 0};
constexpr Vec2 kPriceSize{84, 42};
constexpr float kPriceFontSize = 26;
constexpr Vec3 kCheckAt{86, kBottomRowY, 0};
constexpr Vec2 kCheckSize{54, 54};

constexpr Color kFrame = Color::Hex(0xfffaf0);
// What shows in the frame while a cover picture is missing.
constexpr Color kEmptyCover = Color::Hex(0xcfe6f5);
constexpr Color kCountText = Color::Hex(0x2f6f9a);

// Text printed on the tile's cream body: no shadow, dark enough to read.
engine::Text* Print(std::string name, GameObject* tile, Vec3 at, Vec2 size, std::string text, float fontSize,
                    Color colour, engine::TextAlign align) {
  engine::Text* label = layout::Label(std::move(name), tile, at, size, std::move(text), fontSize, colour);
  label->SetAlignment(align);
  label->SetShadow(Color::Clear(), {});
  return label;
}

}  // namespace

engine::Text* PrintOnTile(std::string name, GameObject* tile, Vec3 at, Vec2 size, std::string text, float fontSize,
                          bool centred) {
  return Print(std::move(name), tile, at, size, std::move(text), fontSize, panel::kBodyText,
               centred ? engine::TextAlign::Center : engine::TextAlign::Left);
}

PackTileBody BuildPackTileBody(GameObject* parent, Vec3 at, std::string objectName, std::string caption, int pictures) {
  PackTileBody body;
  body.tile = layout::Picture(std::move(objectName), parent, at, kPackTileSize, "pack_tile");
  body.tile->GetComponent<engine::Image>()->SetRaycastTarget(true);
  layout::Box("CoverFrame", body.tile, kCoverAt, kCoverFrameSize, kFrame);
  body.cover = layout::Box("imgFont", body.tile, kCoverAt, kCoverSize, kEmptyCover);
  body.name = Print("tvName", body.tile, kNameAt, kNameSize, std::move(caption), kNameFontSize, panel::kBodyText,
                    engine::TextAlign::Center);
  // "16 pictures" about centred: the number ends where the word begins.
  const float half = kCountSize.x / 2 + kCountGap / 2;
  body.count = Print("tvNum", body.tile, {kCountSplitX - half, kCountY, 0}, kCountSize, std::to_string(pictures),
                     kCountFontSize, kCountText, engine::TextAlign::Right);
  body.countWord = Print("TvPictures", body.tile, {kCountSplitX + half, kCountY, 0}, kCountSize, "pictures",
                         kCountFontSize, kCountText, engine::TextAlign::Left);
  return body;
}

ImgItem* BuildPackTile(GameObject* parent, Vec3 at, const PackInfo& pack, GameObject* goldShop) {
  const PackTileBody body =
      BuildPackTileBody(parent, at, "Pack_" + std::string(pack.id), std::string(pack.name), pack.pictures);
  GameObject* tile = body.tile;
  auto* item = tile->AddComponent<ImgItem>();
  tile->AddComponent<engine::Button>()->onClick.AddListener([item] { item->OnClickPlayItem(); });

  item->itemName = std::string(pack.name);
  item->gold = pack.price;
  for (int k = 1; k <= pack.pictures; ++k) item->imgs.push_back(PackPicturePath(pack, k));
  const auto cover = engine::Resources::LoadPicture(PackCoverPath(pack));
  if (cover) {
    item->itemFont = engine::Sprite::Full(cover);
    body.cover->SetColor(Color::White());
  }
  item->addGoldPanle = goldShop;
  item->imgFont = body.cover;
  item->imgLock = layout::Picture("imgLock", tile, kLockAt, kLockSize, "lock");
  item->tvName = body.name;
  item->tvNum = body.count;

  GameObject* unlock = layout::Picture("btUnLock", tile, kUnlockAt, kUnlockSize, "button_green");
  unlock->GetComponent<engine::Image>()->SetRaycastTarget(true);
  unlock->AddComponent<engine::Button>()->onClick.AddListener([item] { item->OnClickUnLock(); });
  layout::Picture("coin", unlock, kUnlockCoinAt, kUnlockCoinSize, "coin");
  item->tvGold = layout::Label("tvGold", unlock, kPriceAt, kPriceSize, std::to_string(pack.price), kPriceFontSize);
  item->btUnLock = unlock;
  item->imgUnLock = layout::Picture("imgUnLock", tile, kCheckAt, kCheckSize, "check");
  item->imgUnLock->SetActive(false);
  return item;
}

}  // namespace game
