/*
 * Turns a canvas into a 24-bit RGB surface and saves it as JPEG or PNG. Both writers take the same
 * path: start the codecs, convert, save, and on failure print SDL's error text and return false. A
 * smart pointer owns the surface, so it is freed on every way out.
 */
#include "tools/assetgen/pictures/ImageWriter.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <memory>
#include <mutex>

namespace assetgen::pictures {

namespace {

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// A tiny ordered dither breaks up the steps of wide, gentle gradients.
constexpr float kDither[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

uint8_t Channel(float v, int x, int y) {
  const float scaled = v * 255.f + kDither[y & 3][x & 3] / 16.f;
  return static_cast<uint8_t>(scaled <= 0 ? 0 : (scaled >= 255 ? 255 : scaled));
}

SurfacePtr ToSurface(const Canvas& canvas) {
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, canvas.width(), canvas.height(), 24, SDL_PIXELFORMAT_RGB24));
  if (!surface) return surface;
  auto* bytes = static_cast<uint8_t*>(surface->pixels);
  for (int y = 0; y < canvas.height(); ++y) {
    // Rows are found through the pitch, because SDL may pad them beyond three bytes a pixel.
    uint8_t* row = bytes + static_cast<ptrdiff_t>(y) * surface->pitch;
    for (int x = 0; x < canvas.width(); ++x) {
      const Rgb c = canvas.Get(x, y);
      row[3 * x] = Channel(c.r, x, y);
      row[3 * x + 1] = Channel(c.g, x, y);
      row[3 * x + 2] = Channel(c.b, x, y);
    }
  }
  return surface;
}

// SDL_image loads its codec libraries on first use; loading them once, under a once flag, keeps
// writers running in parallel from racing to do it.
void StartCodecs() {
  static std::once_flag once;
  std::call_once(once, [] { IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG); });
}

// Returns false so that a caller can report and fail in one statement.
bool Report(const char* what, const std::filesystem::path& file) {
  std::fprintf(stderr, "assetgen: cannot %s %s: %s\n", what, file.c_str(), SDL_GetError());
  return false;
}

}  // namespace

bool WriteJpg(const Canvas& canvas, const std::filesystem::path& file, int quality) {
  StartCodecs();
  SurfacePtr surface = ToSurface(canvas);
  if (!surface) return Report("make a surface for", file);
  if (IMG_SaveJPG(surface.get(), file.c_str(), quality) != 0) return Report("write", file);
  return true;
}

bool WritePng(const Canvas& canvas, const std::filesystem::path& file) {
  StartCodecs();
  SurfacePtr surface = ToSurface(canvas);
  if (!surface) return Report("make a surface for", file);
  if (IMG_SavePNG(surface.get(), file.c_str()) != 0) return Report("write", file);
  return true;
}

}  // namespace assetgen::pictures
