/*
 * Turns the last reported window size and scale into the visible canvas area, which Screen:: reads
 * from the engine's ScreenState.
 */
#include "engine/render/Screen.h"

#include "engine/core/Engine.h"

namespace engine {

void ScreenState::Set(int width, int height, float canvasScale) {
  width_ = width;
  height_ = height;
  // Zero or less keeps the previous scale, because visibleArea divides by it.
  if (canvasScale > 0) canvasScale_ = canvasScale;
}

Rect ScreenState::visibleArea() const {
  const float w = static_cast<float>(width_) / canvasScale_, h = static_cast<float>(height_) / canvasScale_;
  // Centred on the origin: 750 x 1334 pixels at scale 2 give {-187.5, -333.5, 375, 667}.
  return {-w / 2, -h / 2, w, h};
}

namespace Screen {
int width() { return Engine::Get().Service<ScreenState>().width(); }
int height() { return Engine::Get().Service<ScreenState>().height(); }
Rect visibleArea() { return Engine::Get().Service<ScreenState>().visibleArea(); }
}  // namespace Screen

}  // namespace engine
