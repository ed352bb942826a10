#include "game/core/PieceLook.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/ui/PolygonImage.h"

namespace game {

namespace {
// A density this close to the one composed at shows the same picture.
constexpr float kDensityTolerance = 0.1f;
}  // namespace

PieceLook* PieceLook::Add(engine::GameObject* piece) {
  std::vector<engine::Ref<engine::PolygonImage>> images;
  std::vector<PieceCell> cells;
  for (engine::GameObject* child : piece->children()) {
    auto* image = child->GetComponent<engine::PolygonImage>();
    if (!image) continue;
    images.emplace_back(image);
    const engine::Vec3 at = child->localPosition();
    cells.push_back({image, {at.x, at.y}, child->localScale().x});
  }
  const engine::Rect bounds = PieceArtComposer::Bounds(cells);
  if (bounds.width <= 0) return nullptr;
  // Last among the children: drawn above the cells it stands for.
  engine::GameObject* object = engine::GameObject::Create("PieceLook", piece);
  object->SetSize({bounds.width, bounds.height});
  object->SetLocalPosition({bounds.x + bounds.width / 2, bounds.y + bounds.height / 2, 0});
  auto* look = object->AddComponent<PieceLook>();
  look->SetRaycastTarget(false);  // the cells take the pointer, in the piece's own shape
  look->cellImages_ = std::move(images);
  look->cells_ = std::move(cells);
  look->bounds_ = bounds;
  look->ShowComposed(true);
  return look;
}

void PieceLook::ShowComposed(bool composed) {
  gameObject()->SetActive(composed);
  for (const engine::Ref<engine::PolygonImage>& cell : cellImages_)
    if (cell) cell->SetAlpha(composed ? 0.f : 1.f);
}

void PieceLook::Draw(engine::DrawList& list, const engine::Affine& objectToCanvas, float alpha) {
  // Drawn at full size under the pointer; the tray shows it halved.
  const float density = engine::Engine::Get().Service<engine::ScreenState>().canvasScale();
  if (composedDensity_ == 0 || std::abs(density - composedDensity_) > kDensityTolerance * composedDensity_) {
    composedDensity_ = density;
    for (size_t i = 0; i < cells_.size(); ++i)
      if (!cellImages_[i]) return;  // a cell gone: the piece is going too
    auto picture = PieceArtComposer::Compose(cells_, bounds_, density);
    if (!picture) {
      ShowComposed(false);  // the cells show again from the next frame
      return;
    }
    SetSprite(engine::Sprite::Full(std::move(picture)));
  }
  engine::Image::Draw(list, objectToCanvas, alpha);
}

}  // namespace game
