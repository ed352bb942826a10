/*
 * Stores the size last reported and serves it through the running engine's ScreenState.
 */
#include "engine/render/Screen.h"

#include "engine/core/Engine.h"

namespace engine {

void ScreenState::Set(int width, int height, float canvasScale) {
  width_ = width;
  height_ = height;
  // A scale of zero or less leaves the last usable one in place.
  if (canvasScale > 0) canvasScale_ = canvasScale;
}

namespace Screen {
int width() { return Engine::Get().Service<ScreenState>().width(); }
int height() { return Engine::Get().Service<ScreenState>().height(); }
}  // namespace Screen

}  // namespace engine
