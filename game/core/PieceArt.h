// Composes a piece's hexagonal cells into one picture with a dark outline around its shape: drawn
// once, it shows the piece in the tray and under the pointer as a single copy, and the outline
// keeps a light piece readable over the light tray and on any picture.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class PolygonImage;
class Texture;
}  // namespace engine

namespace game {

struct PieceCell {
  const engine::PolygonImage* image;  // the cell's hexagon and the part of the picture it shows
  engine::Vec2 position;              // its centre in the piece's own units
  float scale;                        // its own units per piece unit
};

class PieceArtComposer {
 public:
  // The outline's solid width and the soft edge beyond it, in the piece's units.
  static constexpr float kOutlineWidth = 3;
  static constexpr float kOutlineSoftness = 3;

  // What the composed picture covers, outline included, in the piece's own units; empty (zero
  // size) without cells.
  static engine::Rect Bounds(const std::vector<PieceCell>& cells);
  // The cells drawn over bounds at pixelsPerUnit pixels a unit, their outline around them; null
  // when there is nothing to draw.
  static std::shared_ptr<engine::Texture> Compose(const std::vector<PieceCell>& cells, engine::Rect bounds,
                                                  float pixelsPerUnit);
};

}  // namespace game
