#include "engine/ui/Backdrop.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

// Less than this much room on a side is rounding, not room to fill.
constexpr float kSlack = 0.5f;

// One row of pixels of a sprite: its top (y = 0) or its bottom.
Sprite Row(const Sprite& art, bool top) {
  const PixelRect r = art.rect();
  return Sprite::Create(art.texture(), {r.x, top ? r.y : r.y + r.height - 1, r.width, 1});
}

}  // namespace

void Backdrop::Update() {
  const Rect area = Screen::visibleArea();
  if (area == laidOutFor_) return;
  laidOutFor_ = area;
  Layout(area);
}

void Backdrop::Layout(Rect area) {
  const Image* art = gameObject()->GetComponent<Image>();
  if (!art) return;
  const Vec2 size = gameObject()->size();
  size_t used = 0;
  auto place = [&](Vec3 at, Vec2 pieceSize, float flipX, Sprite sprite) {
    GameObject* piece = Piece(used++);
    piece->SetActive(true);
    piece->SetLocalPosition(at);
    piece->SetLocalScale(Vec3{flipX, 1, 1});
    piece->SetSize(pieceSize);
    auto* image = piece->GetComponent<Image>();
    image->SetSprite(std::move(sprite));
    image->SetColor(art->color());
  };
  // The window is wider than the art, or taller: never both, as the canvas fills one of its sides.
  const float sideRoom = (area.width - size.x) / 2, endRoom = (area.height - size.y) / 2;
  if (size.x > 0 && sideRoom > kSlack) {
    // Mirrored, then the right way round again, and so on: each copy meets the next edge to edge.
    const int copies = static_cast<int>(std::ceil(sideRoom / size.x));
    for (int k = 1; k <= copies; ++k) {
      const float flip = k % 2 == 1 ? -1.f : 1.f;
      for (const float side : {-1.f, 1.f}) place({side * k * size.x, 0, 0}, size, flip, art->sprite());
    }
  } else if (size.y > 0 && endRoom > kSlack && art->sprite()) {
    for (const bool top : {true, false})
      place({0, (top ? 1.f : -1.f) * (size.y + endRoom) / 2, 0}, {size.x, endRoom}, 1, Row(art->sprite(), top));
  }
  for (size_t i = used; i < pieces_.size(); ++i) pieces_[i]->SetActive(false);
}

GameObject* Backdrop::Piece(size_t index) {
  while (pieces_.size() <= index) {
    GameObject* piece = GameObject::Create("BackdropEdge" + std::to_string(pieces_.size()), gameObject());
    piece->AddComponent<Image>()->SetRaycastTarget(false);
    pieces_.push_back(piece);
  }
  return pieces_[index];
}

}  // namespace engine
