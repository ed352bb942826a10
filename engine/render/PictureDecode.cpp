#include "engine/render/PictureDecode.h"

#include <SDL.h>
#include <SDL_image.h>

// QUILVANE_LIBPNG and QUILVANE_LIBJPEG: set by the build where libpng and libjpeg-turbo are
// linked; the browser build's SDL_image reads both with decoders of its own.
#if defined(QUILVANE_LIBPNG) && defined(QUILVANE_LIBJPEG)
#include <png.h>

#include <csetjmp>
#include <cstring>

#include "engine/render/JpegFile.h"
#endif

namespace engine {

#if defined(QUILVANE_LIBPNG) && defined(QUILVANE_LIBJPEG)
namespace {

// libpng reads from here instead of a file.
struct MemoryReader {
  std::span<const std::uint8_t> data;
  size_t at = 0;
};

void ReadFromMemory(png_structp png, png_bytep into, size_t count) {
  auto* reader = static_cast<MemoryReader*>(png_get_io_ptr(png));
  if (reader->data.size() - reader->at < count) png_error(png, "cut short");
  std::memcpy(into, reader->data.data() + reader->at, count);
  reader->at += count;
}

// Warnings are only said by SDL's loader too; errors jump back to the decode, which gives up.
void IgnoreWarning(png_structp, png_const_charp) {}
[[noreturn]] void JumpBack(png_structp png, png_const_charp message) {
  SDL_SetError("PNG: %s", message);
  png_longjmp(png, 1);
}

// The whole picture read row by row into the surface; false once the budget says stop. No C++
// object lives across the jump.
bool ReadRows(png_structp png, png_infop info, SDL_Surface* volatile* out, DecodeBudget& budget) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_read_info(png, info);
  const png_uint_32 width = png_get_image_width(png, info);
  const png_uint_32 height = png_get_image_height(png, info);
  // To 8-bit RGBA whatever the file holds.
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
  const int passes = png_set_interlace_handling(png);
  png_read_update_info(png, info);
  const std::int64_t pixels = static_cast<std::int64_t>(width) * height;
  if (width == 0 || height == 0 || width > 0x7fffffff || height > 0x7fffffff || !budget.Allows(pixels, passes))
    return false;
  *out =
      SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(width), static_cast<int>(height), 32, SDL_PIXELFORMAT_RGBA32);
  if (!*out) return false;
  SDL_Surface* surface = *out;
  for (int pass = 0; pass < passes; ++pass)
    for (png_uint_32 y = 0; y < height; ++y) {
      if (!budget.Allows(pixels, passes)) return false;
      png_read_row(png, static_cast<png_bytep>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch, nullptr);
    }
  png_read_end(png, nullptr);
  return true;
}

SDL_Surface* DecodePng(std::span<const std::uint8_t> data, DecodeBudget& budget) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, JumpBack, IgnoreWarning);
  if (!png) return nullptr;
  png_infop info = png_create_info_struct(png);
  MemoryReader reader{data, 0};
  SDL_Surface* volatile surface = nullptr;
  bool read = false;
  if (info) {
    png_set_read_fn(png, &reader, ReadFromMemory);
    read = ReadRows(png, info, &surface, budget);
  }
  png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
  if (read) return surface;
  SDL_FreeSurface(surface);
  return nullptr;
}

}  // namespace

SDL_Surface* DecodePictureWithin(std::span<const std::uint8_t> data, DecodeBudget& budget, int width, int height) {
  if (data.size() >= 8 && png_sig_cmp(data.data(), 0, 8) == 0) return DecodePng(data, budget);
  if (data.size() >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF)
    return DecodeJpegWithin(data, budget, width, height);
  SDL_SetError("neither a PNG nor a JPEG");
  return nullptr;
}
#else
SDL_Surface* DecodePictureWithin(std::span<const std::uint8_t> data, DecodeBudget&, int, int) {
  SDL_Surface* decoded = IMG_Load_RW(SDL_RWFromConstMem(data.data(), static_cast<int>(data.size())), /*freesrc=*/1);
  if (!decoded) return nullptr;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(decoded);
  return rgba;
}
#endif

}  // namespace engine
