// Shows chosen parts of a window's back buffer on screen without swapping buffers, so that the
// back buffer keeps its pixels from frame to frame and a frame draws and sends only what changed.
#pragma once

#include <SDL.h>

#include <memory>

namespace engine {

class BackBufferPresenter {
 public:
  virtual ~BackBufferPresenter() = default;
  // Puts the back buffer's pixels within area (window pixels, rows counted from the top) on screen.
  // True when that took a swap, after which the back buffer holds nothing known.
  virtual bool Show(const SDL_Rect& area) = 0;
};

// On software OpenGL under GLX with GLX_MESA_copy_sub_buffer, where every presented pixel costs
// CPU; null anywhere else (a GPU, EGL, Wayland, the SDL software renderer), where a swap is cheap
// or no part of the buffer can be shown alone.
std::unique_ptr<BackBufferPresenter> CreateSubBufferPresenter(SDL_Renderer* renderer, SDL_Window* window);

}  // namespace engine
