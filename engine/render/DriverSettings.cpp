#include "engine/render/DriverSettings.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/render/Renderer.h"

#if defined(QUILVANE_X11)
#include <X11/Xlib.h>
#endif

namespace engine {
namespace {

// A thread of llvmpipe's fills a 450 x 800 frame a few times over in well under a vsync.
constexpr long long kPixelsPerRasterThread = 400'000;

// Mesa's reading of a yes/no variable.
bool MesaYes(const std::string& value) { return value == "1" || value == "true" || value == "y" || value == "yes"; }

#if defined(QUILVANE_X11)
// Mesa draws with a graphics card only through DRI3 or DRI2; NVIDIA's driver brings a GLX of its own.
bool XServerRendersDirectly() {
  Display* display = XOpenDisplay(nullptr);
  if (!display) return false;
  bool direct = false;
  for (const char* extension : {"DRI3", "DRI2", "NV-GLX"}) {
    int opcode = 0, event = 0, error = 0;
    direct = direct || XQueryExtension(display, extension, &opcode, &event, &error);
  }
  XCloseDisplay(display);
  return direct;
}
#endif

}  // namespace

bool OpenGlRunsInSoftware(const DisplayFacts& facts) {
  if (MesaYes(facts.alwaysSoftware)) return true;
  // Elsewhere (Wayland, a console, another system) there is no cheap way to tell: OpenGL it is.
  return facts.videoDriver == "x11" && !facts.directRendering;
}

DisplayFacts ProbeDisplay() {
  DisplayFacts facts;
  if (const char* driver = SDL_GetCurrentVideoDriver()) facts.videoDriver = driver;
  if (const char* value = std::getenv("LIBGL_ALWAYS_SOFTWARE")) facts.alwaysSoftware = value;
#if defined(QUILVANE_X11)
  if (facts.videoDriver == "x11") facts.directRendering = XServerRendersDirectly();
#endif
  return facts;
}

bool DrawsInSoftware(RendererKind wanted) {
  switch (wanted) {
    case RendererKind::OpenGl:
      return false;
    case RendererKind::Software:
      return true;
    case RendererKind::Auto:
      break;
  }
  return OpenGlRunsInSoftware(ProbeDisplay());
}

int SoftwareRasterThreads(long long windowPixels, int processors) {
  const long long needed = (std::max(windowPixels, 0LL) + kPixelsPerRasterThread - 1) / kPixelsPerRasterThread;
  return static_cast<int>(std::min<long long>(std::max(needed, 2LL), std::max(processors, 1)));
}

void PrepareDriverForWindow(const RendererOptions& options) {
  if (options.headless || options.software) return;
  // llvmpipe wakes each of its raster threads for every frame, however small the area that
  // changed: with one a processor, dragging a piece costs more in waking them than in drawing.
  long long pixels = static_cast<long long>(options.width) * options.height;
  SDL_DisplayMode desktop{};
  if (options.fullscreen && SDL_GetDesktopDisplayMode(0, &desktop) == 0)
    pixels = static_cast<long long>(desktop.w) * desktop.h;
  const std::string threads = std::to_string(SoftwareRasterThreads(pixels, SDL_GetCPUCount()));
  setenv("LP_NUM_THREADS", threads.c_str(), /*overwrite=*/0);
}

}  // namespace engine
