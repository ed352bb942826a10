// Base of the UI components that draw: a colour (whose alpha fades them) and whether the pointer
// can hit them, by default anywhere inside the object's rectangle.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Drawable.h"

namespace engine {

class Graphic : public Component, public Drawable {
 public:
  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  float alpha() const { return color_.a; }
  void SetAlpha(float alpha) { color_.a = alpha; }

  bool raycastTarget() const override { return raycastTarget_; }
  void SetRaycastTarget(bool on) { raycastTarget_ = on; }
  bool HitTest(Vec2 localPoint) const override;

 protected:
  // The colour to put on the vertices: the component's own, faded by its enclosing groups.
  Color VertexColor(float groupAlpha) const;
  Rect ownerRect() const;

 private:
  Color color_ = Color::White();
  bool raycastTarget_ = true;
};

}  // namespace engine
