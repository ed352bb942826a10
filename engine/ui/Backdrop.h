// Carries its object's Image, art drawn for the canvas, on to the window's edges: mirrored copies
// to the sides (each meets its neighbour edge to edge, so there is no seam) and the art's top and
// bottom rows stretched above and below it, for a window of any shape.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Drawable.h"

namespace engine {

class GameObject;

class Backdrop : public Component, public ScreenBleed {
 protected:
  void Update() override;

 private:
  void Layout(Rect area);
  GameObject* Piece(size_t index);  // the index-th extension, made when first needed

  Rect laidOutFor_{};
  std::vector<GameObject*> pieces_;  // the extensions, children of the object
};

}  // namespace engine
