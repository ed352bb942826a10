/*
 * Describes the cell and the puzzle piece as builder functions that add components to a root
 * object and fill in their fields. The piece's builder calls the cell's function, so a change to
 * the cell reaches the piece too. Neither lambda captures anything, so a template relies on
 * nothing of its caller's.
 */
#include "game/scenes/Templates.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/PolygonImage.h"
#include "game/app/AppUtil.h"
#include "game/app/LayoutKit.h"
#include "game/core/PieceKeyDrag.h"
#include "game/core/SquareCtr.h"

namespace game {

namespace {
// Cell images are drawn for the cell's full size (scale 4 of the template's own 22 x 19).
constexpr engine::Vec2 kCellArtSize{AppUtil::GetItemWidth(), AppUtil::GetItemHeight()};
}  // namespace

engine::Template HexTemplate() {
  return engine::Template("Hex", [](engine::GameObject& root) {
    root.SetSize({AppUtil::ItemOneWidth, AppUtil::ItemOneHeight});
    auto* image = root.AddComponent<engine::PolygonImage>();
    image->sides = 6;
    // The sprite is made at four times the root's 22 x 19, so 88 x 76, to suit a cell shown at
    // scale 4.
    image->SetSprite(layout::Art("cell", kCellArtSize));
  });
}

engine::Template SquareTemplate() {
  return engine::Template("Square", [](engine::GameObject& root) {
    root.AddComponent<engine::AudioSource>();
    auto* piece = root.AddComponent<SquareCtr>();
    piece->PieceRemoved = engine::AudioClip::Load("sounds/piece_removed");
    piece->PiecePlaced = engine::AudioClip::Load("sounds/piece_placed");
    piece->PieceFlying = engine::AudioClip::Load("sounds/piece_flying");
    piece->Sprite2 = layout::Art("Sprite2", kCellArtSize);
    piece->Sprite3 = layout::Art("Sprite3", kCellArtSize);
    piece->Hex = HexTemplate();
    root.AddComponent<PieceKeyDrag>();
  });
}

}  // namespace game
