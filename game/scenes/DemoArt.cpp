/*
 * Computes textures from formulas. Each public function hands Paint a shading function, which
 * Paint calls once for each pixel with normalised coordinates, and Byte turns the resulting floats
 * into 8-bit channels. Nothing is shared between calls, and the result is null when SDL cannot
 * create the surface.
 */
#include "game/scenes/DemoArt.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/render/Texture.h"

namespace game::DemoArt {
namespace {

struct Rgba {
  float r, g, b, a;
};

// Clamping t lets callers pass ramps that overshoot: the sky's v * 1.6 reaches its second colour
// at v = 0.625 and holds it below that.
Rgba Mix(Rgba x, Rgba y, float t) {
  t = std::clamp(t, 0.f, 1.f);
  return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}

// Adding a half rounds to the nearest value: 0.5 gives 128, and 1 gives 255.5, cut to 255, so
// nothing wraps.
Uint8 Byte(float v) { return static_cast<Uint8>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); }

// Fills a new RGBA picture pixel by pixel; u, v run from 0 to 1, v downwards.
std::shared_ptr<engine::Texture> Paint(int width, int height, const std::function<Rgba(float u, float v)>& shade) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return nullptr;
  for (int y = 0; y < height; ++y) {
    // Rows are stepped by pitch because SDL may pad them. RGBA32 means the bytes lie in R, G, B, A
    // order on either endianness, as the writes below assume.
    auto* row = static_cast<Uint8*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch;
    for (int x = 0; x < width; ++x) {
      // Samples at pixel centres: a width of 4 gives u = 0.125, 0.375, 0.625 and 0.875, which
      // keeps shapes symmetric.
      const Rgba c = shade((static_cast<float>(x) + 0.5f) / static_cast<float>(width),
                           (static_cast<float>(y) + 0.5f) / static_cast<float>(height));
      row[x * 4 + 0] = Byte(c.r);
      row[x * 4 + 1] = Byte(c.g);
      row[x * 4 + 2] = Byte(c.b);
      row[x * 4 + 3] = Byte(c.a);
    }
  }
  return engine::Texture::AdoptSurface(surface);
}

}  // namespace

std::shared_ptr<engine::Texture> SkyGradient(int width, int height) {
  return Paint(width, height, [](float, float v) {
    return Mix(Rgba{0.36f, 0.55f, 0.95f, 1}, Rgba{0.98f, 0.80f, 0.62f, 1}, v);
  });
}

std::shared_ptr<engine::Texture> Landscape(int width, int height) {
  return Paint(width, height, [](float u, float v) {
    Rgba c = Mix(Rgba{0.99f, 0.62f, 0.35f, 1}, Rgba{0.99f, 0.88f, 0.55f, 1}, v * 1.6f);
    const float sun = std::hypot(u - 0.68f, v - 0.38f);
    if (sun < 0.13f) c = Mix(Rgba{1, 0.97f, 0.80f, 1}, c, sun / 0.13f * 0.4f);
    // The layers are painted back to front, so the hills must follow the sun to cover it. As v
    // runs downwards, v > far means below the ridge line.
    const float far = 0.58f + 0.06f * std::sin(u * 9.f + 1.f);
    const float near = 0.72f + 0.08f * std::sin(u * 5.f + 3.f);
    if (v > far) c = Mix(Rgba{0.45f, 0.42f, 0.70f, 1}, Rgba{0.35f, 0.30f, 0.60f, 1}, (v - far) * 4);
    if (v > near) c = Mix(Rgba{0.30f, 0.62f, 0.38f, 1}, Rgba{0.16f, 0.42f, 0.28f, 1}, (v - near) * 3);
    return c;
  });
}

std::shared_ptr<engine::Texture> RoundedRect(int width, int height, int radius) {
  const float w = static_cast<float>(width), h = static_cast<float>(height), r = static_cast<float>(radius);
  return Paint(width, height, [=](float u, float v) {
    const float x = u * w, y = v * h;
    // Distance to the rectangle inset by the radius, zero inside it; hypot then rounds the
    // corners. For 360 by 110 with radius 40, the corner pixel has dx = dy = 39.5, so edge is
    // about 15.9 and alpha 0. The radius must not exceed half the shorter side.
    const float dx = std::max({r - x, x - (w - r), 0.f});
    const float dy = std::max({r - y, y - (h - r), 0.f});
    const float edge = std::hypot(dx, dy) - r;  // negative inside
    const float alpha = std::clamp(0.5f - edge, 0.f, 1.f);
    const float shade = 1.f - 0.18f * v;  // a light top edge, as if lit from above
    return Rgba{shade, shade, shade, alpha};
  });
}

std::shared_ptr<engine::Texture> Disc(int diameter) {
  const float d = static_cast<float>(diameter);
  return Paint(diameter, diameter, [=](float u, float v) {
    const float dist = std::hypot(u - 0.5f, v - 0.5f) * d;
    // The first factor softens the last pixel of the rim; the second falls from 1 at the centre to
    // 0.5 at the rim. With diameter 64, a distance of 16 gives 0.75.
    const float alpha = std::clamp(d / 2 - dist, 0.f, 1.f) * (1.f - 0.5f * dist / (d / 2));
    return Rgba{1, 1, 1, alpha};
  });
}

}  // namespace game::DemoArt
