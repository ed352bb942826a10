// Any bytes read as a player's picture file before decoding: the header check ends, leaves the
// stream where it was, and passes only a PNG or JPEG of a size within the limits.
#include <SDL.h>

#include <cstdlib>

#include "game/core/PictureFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SDL_RWops* stream = SDL_RWFromConstMem(data, static_cast<int>(size));
  if (!stream) return 0;
  const game::PictureFile::Header header = game::PictureFile::Inspect(stream);
  if (SDL_RWtell(stream) != 0) std::abort();
  if (header.problem == game::PictureFile::Problem::None &&
      (header.width <= 0 || header.height <= 0 ||
       static_cast<int64_t>(header.width) * header.height > game::PictureFile::kMaxPixels || header.orientation < 1 ||
       header.orientation > 8))
    std::abort();
  SDL_RWclose(stream);
  return 0;
}
