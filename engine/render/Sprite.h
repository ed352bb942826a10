// A picture to draw: a shared texture, a pixel rectangle of it and a pivot. Cutting a picture
// into cells makes many sprites over one texture, so no pixels are copied.
#pragma once

#include <memory>

#include "engine/core/Math.h"

namespace engine {

class Texture;

// Pixels of a texture: x from the left, y from the top of the picture (as in SDL).
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
  friend bool operator==(PixelRect, PixelRect) = default;
};

class Sprite {
 public:
  Sprite() = default;  // no texture: draws as a plain colour
  // The rectangle is clipped to the texture; a rectangle outside it gives an empty sprite and a log line.
  // pivot is normalised over the rectangle, (0, 0) its lower-left corner, (0.5, 0.5) its centre.
  static Sprite Create(std::shared_ptr<Texture> texture, PixelRect rect, Vec2 pivot = {0.5f, 0.5f});
  // The whole picture.
  static Sprite Full(std::shared_ptr<Texture> texture, Vec2 pivot = {0.5f, 0.5f});
  // A texture drawn again at another size (SwapPixels) keeps every sprite on the same part of the
  // picture: rect() is scaled to the texture's current size.

  const std::shared_ptr<Texture>& texture() const { return texture_; }
  PixelRect rect() const;
  Vec2 pivot() const { return pivot_; }
  int width() const { return rect().width; }
  int height() const { return rect().height; }
  explicit operator bool() const { return texture_ != nullptr; }

  // Texture coordinates of a point given normalised over the sprite's rectangle, with y up as in
  // the canvas: (0, 0) is the rectangle's lower-left corner, (1, 1) its upper-right.
  Vec2 UvAt(Vec2 normalized) const;
  // The rectangle's corners in texture coordinates [0, 1], v down: u0, v0 (top-left), u1, v1.
  struct UvRect {
    float u0, v0, u1, v1;
  };
  UvRect uvRect() const;

 private:
  std::shared_ptr<Texture> texture_;
  PixelRect rect_;  // in the texture's pixels when the sprite was cut, at cutFrom_'s size
  int cutFromWidth_ = 0, cutFromHeight_ = 0;
  Vec2 pivot_{0.5f, 0.5f};
};

}  // namespace engine
