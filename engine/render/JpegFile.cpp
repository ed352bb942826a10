#include "engine/render/JpegFile.h"

#include <SDL.h>

#include <algorithm>

#include "engine/render/Texture.h"

// QUILVANE_LIBJPEG: set by the build where libjpeg-turbo is linked. The browser build's SDL_image
// reads JPEG with a decoder of its own and has no libjpeg, so there pictures load whole as before.
#if defined(QUILVANE_LIBJPEG)
#include <csetjmp>
#include <cstdio>
// jpeglib.h uses FILE and size_t without including their headers.
#include <jpeglib.h>
#if !defined(JCS_ALPHA_EXTENSIONS)
#error "libjpeg-turbo is needed (JCS_EXT_RGBA): install Debian's libjpeg-dev"
#endif
#endif

namespace engine {

int JpegScaleEighths(int fileWidth, int fileHeight, int width, int height) {
  if (width <= 0 || height <= 0 || width >= fileWidth || height >= fileHeight) return 8;
  // libjpeg makes a side of `file` pixels ceil(file * eighths / 8) pixels long.
  const auto eighthsFor = [](int file, int shown) {
    for (int eighths = 1; eighths < 8; ++eighths)
      if ((static_cast<long long>(file) * eighths + 7) / 8 >= shown) return eighths;
    return 8;
  };
  return std::max(eighthsFor(fileWidth, width), eighthsFor(fileHeight, height));
}

#if defined(QUILVANE_LIBJPEG)
namespace {

// libjpeg's own error handler ends the process; this one jumps back to the decode, which gives up.
struct JumpingErrors {
  jpeg_error_mgr base;
  std::jmp_buf back;
};

[[noreturn]] void JumpBack(j_common_ptr info) {
  char message[JMSG_LENGTH_MAX];
  info->err->format_message(info, message);
  SDL_SetError("JPEG: %s", message);
  std::longjmp(reinterpret_cast<JumpingErrors*>(info->err)->back, 1);
}

// Warnings mean damaged data (a file cut short is padded with grey): such a picture is refused.
void JumpBackOnWarning(j_common_ptr info, int level) {
  if (level < 0) JumpBack(info);
}

// libjpeg calls it as it reads scans and rows: the decode jumps back once its budget says so.
struct BudgetProgress {
  jpeg_progress_mgr base;
  JumpingErrors* errors;
  DecodeBudget* budget;
};

void CheckBudget(j_common_ptr info) {
  auto* progress = reinterpret_cast<BudgetProgress*>(info->progress);
  auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
  const std::int64_t pixels = static_cast<std::int64_t>(decompress->image_width) * decompress->image_height;
  if (!progress->budget->Allows(pixels, decompress->input_scan_number)) {
    SDL_SetError("JPEG: over its decoding budget");
    std::longjmp(progress->errors->back, 1);
  }
}

// Where the compressed data comes from.
struct Source {
  std::FILE* file = nullptr;
  std::span<const std::uint8_t> memory;
};

// The picture at the scale for width x height, as RGBA32; null on any error or once the budget
// (when there is one) runs out. No C++ object lives across the jump.
SDL_Surface* DecodeScaled(const Source& source, int width, int height, DecodeBudget* budget) {
  jpeg_decompress_struct info;
  JumpingErrors errors;
  BudgetProgress progress{{CheckBudget, 0, 0, 0, 0}, &errors, budget};
  info.err = jpeg_std_error(&errors.base);
  errors.base.error_exit = JumpBack;
  errors.base.emit_message = JumpBackOnWarning;
  SDL_Surface* volatile pixels = nullptr;
  if (setjmp(errors.back)) {
    jpeg_destroy_decompress(&info);
    SDL_FreeSurface(pixels);
    return nullptr;
  }
  jpeg_create_decompress(&info);
  if (budget) info.progress = &progress.base;
  if (source.file)
    jpeg_stdio_src(&info, source.file);
  else
    jpeg_mem_src(&info, source.memory.data(), static_cast<unsigned long>(source.memory.size()));
  jpeg_read_header(&info, TRUE);
  info.out_color_space = JCS_EXT_RGBA;  // SDL's RGBA32 byte order
  info.scale_num = static_cast<unsigned>(
      JpegScaleEighths(static_cast<int>(info.image_width), static_cast<int>(info.image_height), width, height));
  info.scale_denom = 8;
  jpeg_start_decompress(&info);
  pixels = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(info.output_width), static_cast<int>(info.output_height),
                                          32, SDL_PIXELFORMAT_RGBA32);
  if (!pixels) {
    jpeg_destroy_decompress(&info);
    return nullptr;
  }
  auto* rows = static_cast<JSAMPLE*>(pixels->pixels);
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = rows + static_cast<ptrdiff_t>(info.output_scanline) * pixels->pitch;
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return pixels;
}

}  // namespace

std::shared_ptr<Texture> LoadJpegAtSize(const std::filesystem::path& file, int width, int height) {
  std::FILE* in = std::fopen(file.c_str(), "rb");
  if (!in) {
    SDL_SetError("JPEG: cannot open %s", file.c_str());
    return nullptr;
  }
  SDL_Surface* pixels = DecodeScaled({in, {}}, width, height, nullptr);
  std::fclose(in);
  return Texture::AdoptSurfaceAtMost(pixels, width, height);
}

SDL_Surface* DecodeJpegWithin(std::span<const std::uint8_t> data, DecodeBudget& budget, int width, int height) {
  return DecodeScaled({nullptr, data}, width, height, &budget);
}
#else
std::shared_ptr<Texture> LoadJpegAtSize(const std::filesystem::path& file, int, int) { return Texture::FromFile(file); }
#endif

}  // namespace engine
