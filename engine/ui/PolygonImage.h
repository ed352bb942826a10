// The circular image control: its sprite shown inside the regular polygon inscribed in the
// object's rectangle (first corner pointing right), texture mapped from the rectangle.
#pragma once

#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

class PolygonImage : public Graphic {
 public:
  static constexpr int kMinSides = 3;
  static constexpr int kMaxSides = 360;

  int sides = 6;  // clamped to [kMinSides, kMaxSides] when used

  const Sprite& sprite() const { return sprite_; }
  void SetSprite(Sprite sprite) { sprite_ = std::move(sprite); }

  // Corners in the object's own coordinates, counter-clockwise from the one pointing right.
  // The polygon is stretched to touch all four sides of the rectangle, so 6 sides in 88 x 76
  // give the flat-topped hexagon of circumradius 44 whose bounding box that is.
  std::vector<Vec2> Corners() const;
  // Texture coordinates for a point in the object's own coordinates.
  Vec2 UvAt(Vec2 localPoint) const;
  bool HitTest(Vec2 localPoint) const override;
  void Draw(DrawList& list, const Affine& objectToCanvas, float alpha) override;
  // Its picture's pixels made ahead (art is rasterised when first needed).
  void Prepare() override;
  std::shared_ptr<Texture> UnmadePicture() const override;

 private:
  int sideCount() const;
  // The corners for the current rectangle and side count, worked out again only when either
  // changes: every pointer move hit-tests every polygon on screen.
  const std::vector<Vec2>& CachedCorners() const;

  Sprite sprite_;
  mutable std::vector<Vec2> corners_;
  mutable Rect cornersRect_;
  mutable int cornersSides_ = 0;  // 0: not worked out yet
  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace engine
