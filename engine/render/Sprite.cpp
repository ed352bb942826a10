#include "engine/render/Sprite.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace engine {

Sprite Sprite::Create(std::shared_ptr<Texture> texture, PixelRect rect, Vec2 pivot) {
  if (!texture) return {};
  const int x0 = std::max(rect.x, 0), y0 = std::max(rect.y, 0);
  const int x1 = std::min(rect.x + rect.width, texture->width());
  const int y1 = std::min(rect.y + rect.height, texture->height());
  if (x1 <= x0 || y1 <= y0) {
    Log::Warning("Sprite: rectangle " + std::to_string(rect.x) + "," + std::to_string(rect.y) + " " +
                 std::to_string(rect.width) + "x" + std::to_string(rect.height) + " lies outside its " +
                 std::to_string(texture->width()) + "x" + std::to_string(texture->height()) + " picture");
    return {};
  }
  Sprite sprite;
  sprite.texture_ = std::move(texture);
  sprite.rect_ = {x0, y0, x1 - x0, y1 - y0};
  sprite.pivot_ = pivot;
  return sprite;
}

Sprite Sprite::Full(std::shared_ptr<Texture> texture, Vec2 pivot) {
  if (!texture) return {};
  const PixelRect all{0, 0, texture->width(), texture->height()};
  Sprite sprite = Create(std::move(texture), all, pivot);
  sprite.whole_ = sprite.texture_ != nullptr;
  return sprite;
}

PixelRect Sprite::rect() const {
  if (whole_) return {0, 0, texture_->width(), texture_->height()};
  return rect_;
}

Vec2 Sprite::UvAt(Vec2 normalized) const {
  if (!texture_) return normalized;
  const float tw = static_cast<float>(texture_->width()), th = static_cast<float>(texture_->height());
  const PixelRect r = rect();
  const float px = static_cast<float>(r.x) + normalized.x * static_cast<float>(r.width);
  // The canvas's y goes up, the picture's rows go down.
  const float py = static_cast<float>(r.y) + (1.f - normalized.y) * static_cast<float>(r.height);
  return {px / tw, py / th};
}

Sprite::UvRect Sprite::uvRect() const {
  const Vec2 topLeft = UvAt({0, 1}), bottomRight = UvAt({1, 0});
  return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

}  // namespace engine
