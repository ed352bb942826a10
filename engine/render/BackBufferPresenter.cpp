#include "engine/render/BackBufferPresenter.h"

#include <cstring>
#include <initializer_list>
#include <string_view>

namespace engine {
namespace {

// GLX's types, spelled out so that no X11 headers are needed: a Display*, an XID, a GLXContext.
using GetCurrentDisplay = void* (*)();
using GetCurrentDrawable = unsigned long (*)();
using GetCurrentContext = void* (*)();
using QueryContext = int (*)(void* display, void* context, int attribute, int* value);
using QueryExtensionsString = const char* (*)(void* display, int screen);
using CopySubBuffer = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);
using GetString = const unsigned char* (*)(unsigned int name);

constexpr int kGlxScreen = 0x800C;
constexpr unsigned int kGlRenderer = 0x1F01;

template <typename Function>
Function Lookup(const char* name) {
  return reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}

bool HasWord(const char* list, std::string_view word) {
  for (std::string_view rest = list ? list : ""; !rest.empty();) {
    const size_t end = rest.find(' ');
    if (rest.substr(0, end) == word) return true;
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  return false;
}

bool SoftwareRasteriser(GetString getString) {
  const auto* name = reinterpret_cast<const char*>(getString ? getString(kGlRenderer) : nullptr);
  if (!name) return false;
  for (const char* software : {"llvmpipe", "softpipe", "swrast"})
    if (std::strstr(name, software)) return true;
  return false;
}

class GlxSubBufferPresenter final : public BackBufferPresenter {
 public:
  GlxSubBufferPresenter(SDL_Window* window, void* display, unsigned long drawable, CopySubBuffer copy)
      : window_(window), display_(display), drawable_(drawable), copy_(copy) {}

  bool Show(const SDL_Rect& area) override {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    // A whole frame is swapped: costs the same, and only a swap makes the driver take up a new
    // window size (copied after a resize or a switch to full screen, the window stays black).
    if (area.x <= 0 && area.y <= 0 && area.w >= width && area.h >= height) {
      SDL_GL_SwapWindow(window_);
      return true;
    }
    // GL counts rows from the bottom.
    copy_(display_, drawable_, area.x, height - area.y - area.h, area.w, area.h);
    return false;
  }

 private:
  SDL_Window* window_;
  void* display_;
  unsigned long drawable_;
  CopySubBuffer copy_;
};

}  // namespace

std::unique_ptr<BackBufferPresenter> CreateSubBufferPresenter(SDL_Renderer* renderer, SDL_Window* window) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name) != "opengl") return nullptr;
  // The renderer's context is made current by its drawing; it must be this window's.
  SDL_RenderFlush(renderer);
  if (!SDL_GL_GetCurrentContext() || SDL_GL_GetCurrentWindow() != window) return nullptr;
  int doubleBuffered = 0;
  if (SDL_GL_GetAttribute(SDL_GL_DOUBLEBUFFER, &doubleBuffered) != 0 || !doubleBuffered) return nullptr;
  if (!SoftwareRasteriser(Lookup<GetString>("glGetString"))) return nullptr;
  const auto currentDisplay = Lookup<GetCurrentDisplay>("glXGetCurrentDisplay");
  const auto currentDrawable = Lookup<GetCurrentDrawable>("glXGetCurrentDrawable");
  const auto currentContext = Lookup<GetCurrentContext>("glXGetCurrentContext");
  const auto queryContext = Lookup<QueryContext>("glXQueryContext");
  const auto extensions = Lookup<QueryExtensionsString>("glXQueryExtensionsString");
  const auto copy = Lookup<CopySubBuffer>("glXCopySubBufferMESA");
  if (!currentDisplay || !currentDrawable || !currentContext || !queryContext || !extensions || !copy) return nullptr;
  // No GLX context current: SDL drew through EGL.
  void* const display = currentDisplay();
  void* const context = currentContext();
  const unsigned long drawable = currentDrawable();
  if (!display || !context || drawable == 0) return nullptr;
  int screen = 0;
  if (queryContext(display, context, kGlxScreen, &screen) != 0) return nullptr;
  if (!HasWord(extensions(display, screen), "GLX_MESA_copy_sub_buffer")) return nullptr;
  return std::make_unique<GlxSubBufferPresenter>(window, display, drawable, copy);
}

}  // namespace engine
