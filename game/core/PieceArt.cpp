/*
 * Renders a set of polygon cells into a new RGBA surface on the CPU and rings the result with a
 * fading outline. Bounds gives the rectangle to cover, in piece units with y up, and Compose takes
 * such a rectangle and turns it into pixels. Compose first samples each cell's picture while
 * marking the covered pixels in a mask, then DistanceToShape turns that mask into distances, and a
 * second sweep paints the outline by distance. Nothing is kept between calls.
 */
#include "game/core/PieceArt.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/render/Texture.h"
#include "engine/ui/PolygonImage.h"

namespace game {

using engine::Vec2;

namespace {

// The piece's outline: a deep blue that stands out from sky and cloud, softer than black.
constexpr Uint8 kOutlineRed = 18, kOutlineGreen = 32, kOutlineBlue = 58, kOutlineAlpha = 220;
// The biggest picture a piece gets, a side: far more than a window shows it at.
constexpr int kMostPixels = 2048;

// The picture's pixel at texture coordinates uv, interpolated between its four neighbours.
SDL_Colour Sample(const SDL_Surface& picture, Vec2 uv) {
  // Pixel centres lie at half coordinates, hence the 0.5: at width 4, uv.x 0.5 gives 1.5, an even
  // mix of pixels 1 and 2. Clamping repeats the edge pixels instead of reading outside the
  // surface.
  const float x = std::clamp(uv.x * static_cast<float>(picture.w) - 0.5f, 0.f, static_cast<float>(picture.w - 1));
  const float y = std::clamp(uv.y * static_cast<float>(picture.h) - 0.5f, 0.f, static_cast<float>(picture.h - 1));
  const int x0 = static_cast<int>(x), y0 = static_cast<int>(y);
  const int x1 = std::min(x0 + 1, picture.w - 1), y1 = std::min(y0 + 1, picture.h - 1);
  const float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
  const auto at = [&](int px, int py) {
    // Steps by 4 bytes a pixel, so the picture must be a 32-bit surface with its bytes in R, G, B,
    // A order; rows step by pitch because they may be padded.
    return static_cast<const Uint8*>(picture.pixels) + static_cast<ptrdiff_t>(py) * picture.pitch + px * 4;
  };
  const Uint8 *a = at(x0, y0), *b = at(x1, y0), *c = at(x0, y1), *d = at(x1, y1);
  Uint8 out[4];
  for (int k = 0; k < 4; ++k) {
    const float top = static_cast<float>(a[k]) + (static_cast<float>(b[k]) - static_cast<float>(a[k])) * fx;
    const float bottom = static_cast<float>(c[k]) + (static_cast<float>(d[k]) - static_cast<float>(c[k])) * fx;
    out[k] = static_cast<Uint8>(std::lround(top + (bottom - top) * fy));
  }
  return {out[0], out[1], out[2], out[3]};
}

// Distance in pixels from each pixel to the nearest one inside the shape (0 inside), by the
// two passes of a 3-4 chamfer: close enough to round for an outline a few pixels wide.
std::vector<float> DistanceToShape(const std::vector<bool>& inside, int w, int h) {
  // Large enough to lose to every real distance, yet adding a step's cost cannot overflow an int.
  // With nothing inside, the values stay this large and the outline fades to nothing.
  constexpr int kFar = 1 << 29;
  std::vector<int> d(inside.size());
  for (size_t i = 0; i < inside.size(); ++i) d[i] = inside[i] ? 0 : kFar;
  const auto relax = [&](int x, int y, int dx, int dy, int cost) {
    const int nx = x + dx, ny = y + dy;
    if (nx < 0 || ny < 0 || nx >= w || ny >= h) return;
    int& here = d[static_cast<size_t>(y * w + x)];
    here = std::min(here, d[static_cast<size_t>(ny * w + nx)] + cost);
  };
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Looks only at neighbours this sweep has already settled; the reverse sweep covers the
      // other four. A straight step costs 3 and a diagonal 4, so a pixel two across and one down
      // from the shape gets 7, or 2.33 pixels after the division by 3, against a true 2.24.
      relax(x, y, -1, 0, 3), relax(x, y, 0, -1, 3), relax(x, y, -1, -1, 4), relax(x, y, 1, -1, 4);
    }
  for (int y = h - 1; y >= 0; --y)
    for (int x = w - 1; x >= 0; --x) {
      relax(x, y, 1, 0, 3), relax(x, y, 0, 1, 3), relax(x, y, 1, 1, 4), relax(x, y, -1, 1, 4);
    }
  std::vector<float> distance(d.size());
  for (size_t i = 0; i < d.size(); ++i) distance[i] = static_cast<float>(d[i]) / 3.f;
  return distance;
}

}  // namespace

engine::Rect PieceArtComposer::Bounds(const std::vector<PieceCell>& cells) {
  const float margin = kOutlineWidth + kOutlineSoftness;
  float left = 1e30f, bottom = 1e30f, right = -1e30f, top = -1e30f;
  for (const PieceCell& cell : cells) {
    for (const Vec2 corner : cell.image->Corners()) {
      const Vec2 p{cell.position.x + corner.x * cell.scale, cell.position.y + corner.y * cell.scale};
      left = std::min(left, p.x), right = std::max(right, p.x);
      bottom = std::min(bottom, p.y), top = std::max(top, p.y);
    }
  }
  if (cells.empty() || right <= left || top <= bottom) return {};
  return {left - margin, bottom - margin, right - left + 2 * margin, top - bottom + 2 * margin};
}

std::shared_ptr<engine::Texture> PieceArtComposer::Compose(const std::vector<PieceCell>& cells, engine::Rect bounds,
                                                           float pixelsPerUnit) {
  if (cells.empty() || bounds.width <= 0 || bounds.height <= 0 || pixelsPerUnit <= 0) return nullptr;
  // Lowers the density for large pieces: bounds 1024 wide asked for at 3 pixels a unit get 2048 /
  // 1024 = 2.
  const float density =
      std::min(pixelsPerUnit, static_cast<float>(kMostPixels) / std::max(bounds.width, bounds.height));
  const int w = std::max(1, static_cast<int>(std::ceil(bounds.width * density)));
  const int h = std::max(1, static_cast<int>(std::ceil(bounds.height * density)));
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!out) return nullptr;
  std::vector<bool> inside(static_cast<size_t>(w) * static_cast<size_t>(h), false);
  for (int y = 0; y < h; ++y) {
    auto* row = static_cast<Uint8*>(out->pixels) + static_cast<ptrdiff_t>(y) * out->pitch;
    for (int x = 0; x < w; ++x) {
      // The pixel's centre in the piece's units, y up.
      const Vec2 p{bounds.x + (static_cast<float>(x) + 0.5f) / density,
                   bounds.y + bounds.height - (static_cast<float>(y) + 0.5f) / density};
      SDL_Colour colour{0, 0, 0, 0};
      for (const PieceCell& cell : cells) {
        // Undoes the placement that Bounds applies to the corners, so a cell's scale must not be
        // zero.
        const Vec2 local{(p.x - cell.position.x) / cell.scale, (p.y - cell.position.y) / cell.scale};
        if (!cell.image->HitTest(local)) continue;
        const auto& texture = cell.image->sprite().texture();
        const SDL_Surface* picture = texture ? texture->surface() : nullptr;
        colour = picture ? Sample(*picture, cell.image->UvAt(local)) : SDL_Colour{255, 255, 255, 255};
        // The first cell hit decides the pixel, even where its picture is transparent; such a
        // pixel counts as outside, so the outline may fill it.
        inside[static_cast<size_t>(y * w + x)] = colour.a > 0;
        break;
      }
      Uint8* px = row + x * 4;
      px[0] = colour.r, px[1] = colour.g, px[2] = colour.b, px[3] = colour.a;
    }
  }
  const std::vector<float> distance = DistanceToShape(inside, w, h);
  // The soft edge is at least one pixel, which also keeps the division below away from zero. At
  // density 1 both widths are 3, so a pixel at distance 4 gets strength 0.67 and alpha 147.
  const float solid = kOutlineWidth * density, soft = std::max(kOutlineSoftness * density, 1.f);
  for (int y = 0; y < h; ++y) {
    auto* row = static_cast<Uint8*>(out->pixels) + static_cast<ptrdiff_t>(y) * out->pitch;
    for (int x = 0; x < w; ++x) {
      const float d = distance[static_cast<size_t>(y * w + x)];
      if (d <= 0) continue;
      const float strength = d <= solid ? 1.f : std::max(0.f, 1.f - (d - solid) / soft);
      Uint8* px = row + x * 4;
      px[0] = kOutlineRed, px[1] = kOutlineGreen, px[2] = kOutlineBlue;
      px[3] = static_cast<Uint8>(std::lround(kOutlineAlpha * strength));
    }
  }
  return engine::Texture::AdoptSurface(out);
}

}  // namespace game
