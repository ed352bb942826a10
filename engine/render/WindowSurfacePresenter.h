// Shows chosen parts of the window's own pixels, which SDL's software renderer draws into and
// which keep their content from frame to frame: a frame sends the screen only what changed
// instead of the whole window, which in a large window costs more than drawing the change.
#pragma once

#include <SDL.h>

#include <memory>

#include "engine/render/BackBufferPresenter.h"

namespace engine {

std::unique_ptr<BackBufferPresenter> CreateWindowSurfacePresenter(SDL_Window* window);

}  // namespace engine
