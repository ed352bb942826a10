// Responsible for encoding a picture as a PNG in memory on a worker that may be asked to stop:
// row by row with the stop checked at every row, at a quick compression level (the encoding is
// most of the cost of preparing a photo; the file only needs to be read back).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/StopToken.h"

struct SDL_Surface;

namespace engine {

// The RGBA32 picture as a PNG file's bytes; empty when it cannot be encoded or a stop was asked
// for. In the browser build (no libpng) the stop is not checked.
std::vector<std::uint8_t> EncodePngWithin(SDL_Surface* picture, const StopToken& stop);

}  // namespace engine
