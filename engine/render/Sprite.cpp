/*
 * Cuts sprites out of textures and maps points on them to texture coordinates. Create clips the
 * rectangle and records the texture's size at that moment. After the texture changes size, rect()
 * rescales from the recorded size to the current one, while UvAt simply divides by the recorded
 * size.
 */
#include "engine/render/Sprite.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace engine {

Sprite Sprite::Create(std::shared_ptr<Texture> texture, PixelRect rect, Vec2 pivot) {
  if (!texture) return {};
  const int x0 = std::max(rect.x, 0), y0 = std::max(rect.y, 0);
  // Clipping moves the edges, not the size: x -4 with width 10 leaves 0 to 6.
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
  sprite.cutFromWidth_ = sprite.texture_->width();
  sprite.cutFromHeight_ = sprite.texture_->height();
  sprite.pivot_ = pivot;
  return sprite;
}

Sprite Sprite::Full(std::shared_ptr<Texture> texture, Vec2 pivot) {
  if (!texture) return {};
  // Read before the move below, which leaves texture null.
  const PixelRect all{0, 0, texture->width(), texture->height()};
  return Create(std::move(texture), all, pivot);
}

PixelRect Sprite::rect() const {
  if (!texture_) return rect_;
  const int w = texture_->width(), h = texture_->height();
  if (w == cutFromWidth_ && h == cutFromHeight_) return rect_;
  const auto scaled = [](int v, int to, int from) {
    return static_cast<int>(std::lround(static_cast<double>(v) * to / from));
  };
  // Edges are scaled rather than widths, so neighbouring cells still meet. From 10 pixels to 5, a
  // cell from 3 to 6 becomes 2 to 3 and the next starts at 3; a width of 3 scaled alone would
  // round to 2 and overlap it.
  const int x0 = scaled(rect_.x, w, cutFromWidth_), x1 = scaled(rect_.x + rect_.width, w, cutFromWidth_);
  const int y0 = scaled(rect_.y, h, cutFromHeight_), y1 = scaled(rect_.y + rect_.height, h, cutFromHeight_);
  return {x0, y0, x1 - x0, y1 - y0};
}

Vec2 Sprite::UvAt(Vec2 normalized) const {
  // Without a texture the recorded size is 0 and must not be divided by.
  if (!texture_) return normalized;
  // Measured at the size the sprite was cut from, exact whatever size the texture has now.
  const float px = static_cast<float>(rect_.x) + normalized.x * static_cast<float>(rect_.width);
  // The canvas's y goes up, the picture's rows go down.
  const float py = static_cast<float>(rect_.y) + (1.f - normalized.y) * static_cast<float>(rect_.height);
  return {px / static_cast<float>(cutFromWidth_), py / static_cast<float>(cutFromHeight_)};
}

Sprite::UvRect Sprite::uvRect() const {
  const Vec2 topLeft = UvAt({0, 1}), bottomRight = UvAt({1, 0});
  return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

}  // namespace engine
