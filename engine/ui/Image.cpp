/*
 * Draws a sprite as a tinted quad of two triangles. Draw has the picture made first, because
 * drawnRect reads the sprite's size, then maps the four corners to the canvas and passes them to
 * the DrawList.
 */
#include "engine/ui/Image.h"

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

namespace engine {

Rect Image::drawnRect() const {
  const Rect r = ownerRect();
  // Returning early on an empty rectangle also keeps the height division below from dividing by
  // zero.
  if (!preserveAspect || !sprite_ || r.width <= 0 || r.height <= 0) return r;
  const float spriteAspect = static_cast<float>(sprite_.width()) / static_cast<float>(sprite_.height());
  // The rectangle is wider than the sprite, so height decides: a square sprite in 200 x 100 gets w
  // = 100 and starts 50 further right.
  if (r.width / r.height > spriteAspect) {
    const float w = r.height * spriteAspect;
    return {r.x + (r.width - w) / 2, r.y, w, r.height};
  }
  const float h = r.width / spriteAspect;
  return {r.x, r.y + (r.height - h) / 2, r.width, h};
}

void Image::Draw(DrawList& list, const Affine& objectToCanvas, float alpha) {
  Prepare();  // a picture made at its first draw may take another size than guessed
  const Color c = VertexColor(alpha);
  if (c.a <= 0) return;
  const Rect r = drawnRect();
  if (r.width == 0 || r.height == 0) return;
  const Vec2 corners[4] = {{r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
  const Vec2 normalized[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  Vertex vertices[4];
  for (int i = 0; i < 4; ++i) vertices[i] = {objectToCanvas.Apply(corners[i]), c, sprite_.UvAt(normalized[i])};
  static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
  list.Add(sprite_.texture(), vertices, 4, kIndices, 6);
}

void Image::Prepare() {
  if (sprite_.texture() && !sprite_.texture()->made()) sprite_.texture()->surface();
}

std::shared_ptr<Texture> Image::UnmadePicture() const {
  return sprite_.texture() && !sprite_.texture()->made() ? sprite_.texture() : nullptr;
}

}  // namespace engine
