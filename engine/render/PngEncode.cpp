#include "engine/render/PngEncode.h"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>

// QUILVANE_LIBPNG: set by the build where libpng is linked.
#if defined(QUILVANE_LIBPNG)
#include <png.h>

#include <csetjmp>
#endif

namespace engine {

#if defined(QUILVANE_LIBPNG)
namespace {

constexpr int kCompression = 3;  // of zlib's 1 to 9: a third of the default's time, a few percent larger

void Append(png_structp png, png_bytep data, size_t count) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + count);
}
void Flush(png_structp) {}
[[noreturn]] void JumpBack(png_structp png, png_const_charp message) {
  SDL_SetError("PNG: %s", message);
  png_longjmp(png, 1);
}

// The rows written into out; false on an error or once a stop is asked for. No C++ object lives
// across the jump.
bool WriteRows(png_structp png, png_infop info, SDL_Surface* picture, const StopToken& stop) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_IHDR(png, info, static_cast<png_uint_32>(picture->w), static_cast<png_uint_32>(picture->h), 8,
               PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_compression_level(png, kCompression);
  png_write_info(png, info);
  for (int y = 0; y < picture->h; ++y) {
    if (stop.stop_requested()) return false;
    png_write_row(png, static_cast<png_const_bytep>(picture->pixels) + static_cast<ptrdiff_t>(y) * picture->pitch);
  }
  png_write_end(png, nullptr);
  return true;
}

}  // namespace

std::vector<std::uint8_t> EncodePngWithin(SDL_Surface* picture, const StopToken& stop) {
  std::vector<std::uint8_t> out;
  if (!picture || picture->format->format != SDL_PIXELFORMAT_RGBA32) return out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, JumpBack, nullptr);
  if (!png) return out;
  png_infop info = png_create_info_struct(png);
  bool written = false;
  if (info) {
    png_set_write_fn(png, &out, Append, Flush);
    written = WriteRows(png, info, picture, stop);
  }
  png_destroy_write_struct(&png, info ? &info : nullptr);
  if (!written) out.clear();
  return out;
}
#else
std::vector<std::uint8_t> EncodePngWithin(SDL_Surface* picture, const StopToken&) {
  // A PNG is never much larger than its raw pixels, so the buffer is sized once; left
  // uninitialised, only the pages written take memory.
  const size_t most = static_cast<size_t>(picture->h) * (static_cast<size_t>(picture->w) * 4 + 1) * 11 / 10 + (1 << 16);
  const std::unique_ptr<std::uint8_t[]> buffer(new std::uint8_t[most]);
  SDL_RWops* stream = SDL_RWFromMem(buffer.get(), static_cast<int>(most));
  if (!stream) return {};
  const bool encoded = IMG_SavePNG_RW(picture, stream, /*freedst=*/0) == 0;
  const Sint64 size = SDL_RWtell(stream);
  SDL_RWclose(stream);
  if (!encoded || size <= 0) return {};
  return {buffer.get(), buffer.get() + size};
}
#endif

}  // namespace engine
