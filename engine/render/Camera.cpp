/*
 * Computes the screen's width-to-height ratio, falling back to the layout canvas's 750 / 1334
 * while either side is not positive.
 */
#include "engine/render/Camera.h"

#include "engine/render/Canvas.h"
#include "engine/render/Screen.h"

namespace engine {

float Camera::aspect() const {
  const int w = Screen::width(), h = Screen::height();
  if (w <= 0 || h <= 0) return Canvas::kWidth / Canvas::kHeight;
  return static_cast<float>(w) / static_cast<float>(h);
}

}  // namespace engine
