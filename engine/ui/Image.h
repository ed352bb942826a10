// A sprite stretched over the object's rectangle and tinted by the colour; a plain coloured
// rectangle when it has no sprite.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
 public:
  const Sprite& sprite() const { return sprite_; }
  void SetSprite(Sprite sprite) { sprite_ = std::move(sprite); }

  // Shrinks the drawn quad to the sprite's aspect ratio, centred in the rectangle.
  bool preserveAspect = false;

  void Draw(DrawList& list, const Affine& objectToCanvas, float alpha) override;
  // Its picture's pixels made ahead (art is rasterised when first needed).
  void Prepare() override;
  std::shared_ptr<Texture> UnmadePicture() const override;
  // The rectangle actually covered, in the object's own coordinates.
  Rect drawnRect() const;

 private:
  Sprite sprite_;
};

}  // namespace engine
