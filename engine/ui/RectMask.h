// Clips its object and everything under it to the object's rectangle: a scrolled list's rows stop
// at the list's edges, for drawing and for the pointer alike.
#pragma once

#include "engine/core/Component.h"
#include "engine/render/Drawable.h"

namespace engine {

class RectMask : public Component, public ClipArea {
 public:
  Rect clipRect() const override;
};

}  // namespace engine
