// Reading a JPEG at the size it is shown at: libjpeg-turbo scales while it decodes (whole 1/8 steps)
// and writes RGBA straight away, so a large picture shown small costs neither a full-size decode
// nor a conversion pass. A damaged file reads as nothing, never as a crash.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

#include "engine/render/DecodeBudget.h"

struct SDL_Surface;

namespace engine {

class Texture;

// The decoding scale in eighths (1 to 8) for a file of fileWidth x fileHeight shown at
// width x height pixels: the smallest step still at least as large on both sides. 8 (whole) when
// a side of the shown size is unknown (0 or less) or larger than the file's.
int JpegScaleEighths(int fileWidth, int fileHeight, int width, int height);

// The JPEG decoded at width x height pixels, or at its own size on a side where it is smaller or
// the size is unknown (0): decoded at the scale above, then averaged down to the exact size. Null
// when the file is missing, not a JPEG, damaged or cut short; SDL_GetError() says why.
// In the browser build (no libjpeg) the file is decoded whole, as by Texture::FromFile.
std::shared_ptr<Texture> LoadJpegAtSize(const std::filesystem::path& file, int width, int height);

// A JPEG held in memory decoded as a new RGBA32 surface at the scale for width x height (as
// above; 0 for its own size) within the budget (its stop and work checked as the scans and rows
// are read); null when damaged or cut short, over the budget or stopped. Only where libjpeg-turbo
// is linked (not in the browser build).
SDL_Surface* DecodeJpegWithin(std::span<const std::uint8_t> data, DecodeBudget& budget, int width, int height);

}  // namespace engine
