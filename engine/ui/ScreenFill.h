// Stretches its object over the whole window, past the canvas's edges where the window's shape
// differs from the canvas's, and lets it draw there: a dimming layer or a plain backdrop.
#pragma once

#include "engine/core/Component.h"
#include "engine/render/Drawable.h"

namespace engine {

class ScreenFill : public Component, public ScreenBleed {
 protected:
  void Update() override;
};

}  // namespace engine
