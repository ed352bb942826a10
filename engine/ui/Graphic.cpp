/*
 * Supplies the hit area and the vertex colour for drawing; without an owner object the rectangle
 * is empty by default construction.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"

namespace engine {

bool Graphic::HitTest(Vec2 localPoint) const { return ownerRect().Contains(localPoint); }

Color Graphic::VertexColor(float groupAlpha) const {
  Color c = color_;
  c.a *= groupAlpha;
  return c;
}

Rect Graphic::ownerRect() const { return gameObject() ? gameObject()->rect() : Rect{}; }

}  // namespace engine
