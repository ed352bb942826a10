// Responsible for decoding a PNG or JPEG from outside the game within a decoding budget, as RGBA32
// whatever the file's colour type and depth: a PNG row by row with the budget checked at every
// row (its work is pixels x interlace passes), a JPEG as its scans and rows are read.
#pragma once

#include <cstdint>
#include <span>

#include "engine/render/DecodeBudget.h"

struct SDL_Surface;

namespace engine {

// The PNG or JPEG in memory as a new RGBA32 surface; null when it is neither, damaged or cut
// short, over the budget or stopped. A JPEG is decoded at the scale for width x height as
// LoadJpegAtSize does (0: its own size), a PNG always at its own. In the browser build (no libpng
// or libjpeg) the budget is not checked and both come whole: the page decodes no file from outside.
SDL_Surface* DecodePictureWithin(std::span<const std::uint8_t> data, DecodeBudget& budget, int width = 0,
                                 int height = 0);

}  // namespace engine
