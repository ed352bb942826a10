// The orthographic camera's settings for the game's camera controller: the half-height of the
// view in world units and the screen's aspect. The renderer always fits the layout canvas.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class Camera : public Component {
 public:
  float orthographicSize = 6.67f;  // 1334 / 200: the canvas's half-height at 100 units per world unit
  float aspect() const;            // screen width / height
};

}  // namespace engine
