/*
 * Draws a white rounded rectangle into a pixel surface and returns it as a sprite, with the shape
 * and its soft edge held in the alpha channel alone.
 */
#include "game/services/OverlayShapes.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/render/Texture.h"

namespace game {
namespace {
constexpr float kPixelsPerUnit = 2;
}

engine::Sprite OverlayShapes::RoundedRect(engine::Vec2 size, float radius) {
  // At least one pixel each way, so a zero size still gives a valid surface.
  const int w = std::max(1, static_cast<int>(std::lround(size.x * kPixelsPerUnit)));
  const int h = std::max(1, static_cast<int>(std::lround(size.y * kPixelsPerUnit)));
  // Limited to half the shorter side: in an 80 by 40 pixel surface, a radius of 60 pixels becomes
  // 20.
  const float r = std::clamp(radius * kPixelsPerUnit, 0.f, static_cast<float>(std::min(w, h)) / 2);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return {};
  SDL_LockSurface(surface);
  for (int y = 0; y < h; ++y) {
    // Rows are stepped by pitch, since a surface may pad them beyond w * 4 bytes.
    auto* row = static_cast<Uint8*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch;
    for (int x = 0; x < w; ++x) {
      // Distance from the pixel centre to the rectangle shrunk by r, less r: the signed distance
      // to the rounded outline; one pixel of it becomes the soft edge.
      const float px =
          std::abs(static_cast<float>(x) + 0.5f - static_cast<float>(w) / 2) - (static_cast<float>(w) / 2 - r);
      const float py =
          std::abs(static_cast<float>(y) + 0.5f - static_cast<float>(h) / 2) - (static_cast<float>(h) / 2 - r);
      const float outside = std::hypot(std::max(px, 0.f), std::max(py, 0.f)) + std::min(std::max(px, py), 0.f) - r;
      // On the outline the distance is 0 and coverage 0.5, stored as alpha 128; half a pixel
      // inward gives 255, half a pixel outward 0.
      const float coverage = std::clamp(0.5f - outside, 0.f, 1.f);
      Uint8* p = row + static_cast<ptrdiff_t>(x) * 4;
      p[0] = p[1] = p[2] = 255;
      p[3] = static_cast<Uint8>(std::lround(coverage * 255));
    }
  }
  SDL_UnlockSurface(surface);
  return engine::Sprite::Full(engine::Texture::AdoptSurface(surface));
}

}  // namespace game
