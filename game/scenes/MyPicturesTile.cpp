/*
 * Builds the pack list's tile for the player's own pictures on top of the shared pack tile body.
 * The body's cover, count and name are adapted, a check, an empty hint and a note strip are added,
 * and the parts that change later are handed to a MyPicturesItem on the tile, which also receives
 * the clicks.
 */
#include "game/scenes/MyPicturesTile.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/app/LayoutKit.h"
#include "game/home/MyPicturesItem.h"
#include "game/scenes/PackTile.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

constexpr Color kHintWell = Color::Hex(0xcfe6f5);
constexpr Color kHintText = Color::Hex(0x2f6f9a);
constexpr Vec3 kHintIconAt{0, 42, 0};
constexpr Vec2 kHintIconSize{64, 64};
constexpr Vec3 kHintTextAt{0, -34, 0};
constexpr Vec2 kHintTextSize{216, 84};
constexpr float kHintFontSize = 22;
constexpr float kNoteHeight = 38;
constexpr Color kNoteStrip = Color::Hex(0x1f2633, 0.78f);
constexpr float kNoteFontSize = 19;
constexpr Vec2 kNameSize{190, 46};
// The name spans x -157 to 33 and the check starts at 69, so a long name shrinks before it can
// reach the check.
constexpr Vec3 kNameAt{-62, kPackBottomRowY, 0};
constexpr Vec3 kCheckAt{96, kPackBottomRowY, 0};
constexpr Vec2 kCheckSize{54, 54};

}  // namespace

MyPicturesItem* BuildMyPicturesTile(GameObject* parent, Vec3 at) {
  const PackTileBody body =
      BuildPackTileBody(parent, at, kMyPicturesTileName, std::string(MyPicturesItem::kItemName), 0);
  GameObject* tile = body.tile;
  auto* item = tile->AddComponent<MyPicturesItem>();
  tile->AddComponent<engine::Button>()->onClick.AddListener([item] { item->OnClickPlayItem(); });
  // A white tint leaves the cover picture's own colours unchanged.
  body.cover->SetColor(Color::White());
  item->imgFont = body.cover;
  item->tvNum = body.count;
  item->tvPictures = body.countWord;
  body.name->gameObject()->SetLocalPosition(kNameAt);
  body.name->gameObject()->SetSize(kNameSize);
  body.name->SetShrinkToFit(true);
  // Free, so it wears the unlocked packs' check from the start.
  layout::Picture("imgUnLock", tile, kCheckAt, kCheckSize, "check");

  // Has the cover's exact place and size and is added after it, so it hides the cover while
  // active. The icon and text are its children, so switching emptyHint switches all three.
  engine::Image* well = layout::Box("EmptyHint", tile, kPackCoverAt, kPackCoverSize, kHintWell);
  layout::Picture("AddIcon", well->gameObject(), kHintIconAt, kHintIconSize, "btn_add");
  engine::Text* hint =
      layout::Label("tvEmptyHint", well->gameObject(), kHintTextAt, kHintTextSize, "", kHintFontSize, kHintText);
  hint->SetShadow(Color::Clear(), {});
  hint->SetWrap(true);
  item->emptyHint = well->gameObject();
  item->tvEmptyHint = hint;

  // The cover's centre minus half its height is its lower edge, and adding half the strip's height
  // sets the strip on that edge. For a cover 200 high centred at 0, that is -100 + 19 = -81.
  const Vec3 noteAt{kPackCoverAt.x, kPackCoverAt.y - kPackCoverSize.y / 2 + kNoteHeight / 2, 0};
  engine::Image* strip = layout::Box("Note", tile, noteAt, {kPackCoverSize.x, kNoteHeight}, kNoteStrip);
  engine::Text* note =
      layout::Label("tvNote", strip->gameObject(), {}, {kPackCoverSize.x - 12, kNoteHeight}, "", kNoteFontSize);
  note->SetShrinkToFit(true);
  // The strip starts hidden with an empty text; the item holds both the strip and its label.
  strip->gameObject()->SetActive(false);
  item->note = strip->gameObject();
  item->tvNote = note;
  return item;
}

}  // namespace game
