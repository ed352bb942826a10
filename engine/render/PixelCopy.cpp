#include "engine/render/PixelCopy.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

// Less than a pixel off its size: the copy lands within a pixel of the triangles, inside the
// changed area's margin, and looks the same.
constexpr float kSizeTolerance = 1.f;

bool SameColor(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

}  // namespace

std::optional<PixelCopy> AsPixelCopy(std::span<const SDL_Vertex> vertices, std::span<const int> indices,
                                     int textureWidth, int textureHeight) {
  if (vertices.size() != 4 || indices.size() != 6 || textureWidth <= 0 || textureHeight <= 0) return std::nullopt;
  // Two triangles over the four vertices that share one edge (a diagonal): each vertex used, the
  // two of the diagonal twice.
  std::array<int, 4> uses{};
  for (const int index : indices) {
    if (index < 0 || index >= 4) return std::nullopt;
    ++uses[static_cast<size_t>(index)];
  }
  if (std::count(uses.begin(), uses.end(), 1) != 2 || std::count(uses.begin(), uses.end(), 2) != 2) return std::nullopt;
  float left = vertices[0].position.x, right = left, top = vertices[0].position.y, bottom = top;
  for (const SDL_Vertex& v : vertices) {
    if (!SameColor(v.color, vertices[0].color)) return std::nullopt;
    left = std::min(left, v.position.x);
    right = std::max(right, v.position.x);
    top = std::min(top, v.position.y);
    bottom = std::max(bottom, v.position.y);
  }
  float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
  std::array<int, 4> corner{};  // 0 top left, 1 top right, 2 bottom right, 3 bottom left
  for (size_t i = 0; i < 4; ++i) {
    const SDL_Vertex& v = vertices[i];
    const bool atLeft = v.position.x == left, atRight = v.position.x == right;
    const bool atTop = v.position.y == top, atBottom = v.position.y == bottom;
    if (atLeft == atRight || atTop == atBottom) return std::nullopt;  // not a corner of an upright rectangle
    corner[i] = atTop ? (atLeft ? 0 : 1) : (atLeft ? 3 : 2);
    (atLeft ? u0 : u1) = v.tex_coord.x;
    (atTop ? v0 : v1) = v.tex_coord.y;
  }
  std::array<int, 4> seen{};
  for (size_t i = 0; i < 4; ++i) ++seen[static_cast<size_t>(corner[i])];
  if (seen != std::array<int, 4>{1, 1, 1, 1}) return std::nullopt;
  // The shared edge must be a diagonal, else the two triangles would not cover the rectangle.
  int a = -1, b = -1;
  for (int i = 0; i < 4; ++i)
    if (uses[static_cast<size_t>(i)] == 2) (a < 0 ? a : b) = i;
  if ((corner[static_cast<size_t>(a)] + 2) % 4 != corner[static_cast<size_t>(b)]) return std::nullopt;
  for (const SDL_Vertex& v : vertices)
    if (v.tex_coord.x != (v.position.x == left ? u0 : u1) || v.tex_coord.y != (v.position.y == top ? v0 : v1))
      return std::nullopt;  // texture coordinates that do not follow the corners: a skewed mapping
  if (u1 <= u0 || v1 <= v0) return std::nullopt;  // flipped or empty
  const int sx = static_cast<int>(std::lround(u0 * static_cast<float>(textureWidth)));
  const int sy = static_cast<int>(std::lround(v0 * static_cast<float>(textureHeight)));
  const int sw = static_cast<int>(std::lround(u1 * static_cast<float>(textureWidth))) - sx;
  const int sh = static_cast<int>(std::lround(v1 * static_cast<float>(textureHeight))) - sy;
  if (sw <= 0 || sh <= 0) return std::nullopt;
  if (std::abs(right - left - static_cast<float>(sw)) >= kSizeTolerance ||
      std::abs(bottom - top - static_cast<float>(sh)) >= kSizeTolerance)
    return std::nullopt;
  // Centred on the quad's centre, so that rounding moves it by at most half a pixel.
  const int dx = static_cast<int>(std::lround((left + right - static_cast<float>(sw)) / 2));
  const int dy = static_cast<int>(std::lround((top + bottom - static_cast<float>(sh)) / 2));
  return PixelCopy{{sx, sy, sw, sh}, {dx, dy, sw, sh}, vertices[0].color};
}

}  // namespace engine
