#include "engine/render/DriverSettings.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/render/Renderer.h"

namespace engine {
namespace {

// A thread of llvmpipe's fills a 450 x 800 frame a few times over in well under a vsync.
constexpr long long kPixelsPerRasterThread = 400'000;

}  // namespace

int SoftwareRasterThreads(long long windowPixels, int processors) {
  const long long needed = (std::max(windowPixels, 0LL) + kPixelsPerRasterThread - 1) / kPixelsPerRasterThread;
  return static_cast<int>(std::min<long long>(std::max(needed, 2LL), std::max(processors, 1)));
}

void PrepareDriverForWindow(const RendererOptions& options) {
  if (options.headless) return;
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
