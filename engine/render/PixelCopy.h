// Recognises a batch that is one axis-aligned picture drawn at its own size, give or take a
// fraction of a pixel: in software such a quad is a plain copy (a blended blit) instead of
// triangles sampled a pixel at a time or a scaled blit.
#pragma once

#include <SDL.h>

#include <optional>
#include <span>

namespace engine {

struct PixelCopy {
  SDL_Rect source;       // in the texture's pixels
  SDL_Rect destination;  // as large as source, at the quad's position rounded to whole pixels
  SDL_Color color;       // the quad's one vertex colour: the texture's colour and alpha modulation
};

// vertices in pixels with texture coordinates in [0, 1] of a textureWidth x textureHeight texture.
// Empty unless the indices draw exactly the four vertices as two triangles, the quad's corners
// map to the source rectangle's corners unflipped, all share one colour, and the quad is less
// than a pixel off the source's size.
std::optional<PixelCopy> AsPixelCopy(std::span<const SDL_Vertex> vertices, std::span<const int> indices,
                                     int textureWidth, int textureHeight);

}  // namespace engine
