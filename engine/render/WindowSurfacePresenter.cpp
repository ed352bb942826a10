#include "engine/render/WindowSurfacePresenter.h"

namespace engine {
namespace {

class WindowSurfacePresenter final : public BackBufferPresenter {
 public:
  explicit WindowSurfacePresenter(SDL_Window* window) : window_(window) {}

  bool Show(const SDL_Rect& area) override {
    // Never a swap: the surface is the window's memory, and what was not sent stays as it was.
    SDL_UpdateWindowSurfaceRects(window_, &area, 1);
    return false;
  }

 private:
  SDL_Window* window_;
};

}  // namespace

std::unique_ptr<BackBufferPresenter> CreateWindowSurfacePresenter(SDL_Window* window) {
  return std::make_unique<WindowSurfacePresenter>(window);
}

}  // namespace engine
