// White anti-aliased shapes for the service overlays (the video layer, the share toast), tinted
// by the Image that shows them: rounded rectangles, pills and circles.
#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace game {

class OverlayShapes {
 public:
  OverlayShapes() = delete;

  // A rectangle of size (layout units) with corners of the given radius, drawn at twice the size
  // so that it stays smooth on dense screens. A radius of half the height makes a pill.
  static engine::Sprite RoundedRect(engine::Vec2 size, float radius);
  static engine::Sprite Circle(float diameter) { return RoundedRect({diameter, diameter}, diameter / 2); }
};

}  // namespace game
