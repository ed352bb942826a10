/*
 * Paints pictures by asking a function for each pixel's colour and stores them through SDL_image,
 * libjpeg or plain byte streams. The ordinary PNG and JPEG writers share one painting step, whose
 * surface they free once saved; the progressive writer asks for colours row by row instead. The
 * functions that cut a file or add to it rewrite it in place, so a writer has to run first.
 */
#include "tests/game/home/PictureFixtures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>
// jpeglib.h uses FILE and size_t without including their headers.
#include <jpeglib.h>

namespace game::fixtures {
namespace {

// Mixes in unsigned arithmetic, where overflow wraps by definition, and keeps the top byte. The
// same coordinates give the same value on every run, so the pictures are repeatable.
uint8_t Hash(int x, int y) {
  uint32_t h = static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(y) * 19349663u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  return static_cast<uint8_t>(h >> 24);
}

}  // namespace

// Dividing by 16 makes blocks of 16 x 16 pixels: x from 0 to 15 falls in block 0, and 16 starts
// block 1. Swapped or shifted coordinates keep the three channels from following each other.
engine::Pixel Busy(int x, int y) {
  return {Hash(x / 16, y / 16), Hash(y / 16 + 999, x / 16), Hash(x / 16 + 77, y / 16 + 5), 255};
}
engine::Pixel Plain(int, int) { return {120, 190, 240, 255}; }

// The caller owns the surface and frees it with SDL_FreeSurface; null means SDL could not create
// it.
SDL_Surface* Paint(int width, int height, const Painter& colourAt) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return nullptr;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const engine::Pixel p = colourAt(x, y);
      // Rows are found by pitch, which is in bytes and may be more than 4 * width.
      auto* at = static_cast<uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch + 4 * x;
      at[0] = p.r;
      at[1] = p.g;
      at[2] = p.b;
      at[3] = p.a;
    }
  return surface;
}

std::filesystem::path WritePng(const std::filesystem::path& file, int width, int height, const Painter& colourAt) {
  SDL_Surface* surface = Paint(width, height, colourAt);
  IMG_SavePNG(surface, file.c_str());
  SDL_FreeSurface(surface);
  return file;
}

std::filesystem::path WriteJpeg(const std::filesystem::path& file, int width, int height, const Painter& colourAt) {
  SDL_Surface* surface = Paint(width, height, colourAt);
  IMG_SaveJPG(surface, file.c_str(), 90);
  SDL_FreeSurface(surface);
  return file;
}

std::filesystem::path WriteProgressiveJpeg(const std::filesystem::path& file, int width, int height,
                                           const Painter& colourAt, int acBand) {
  std::vector<jpeg_scan_info> scans{{3, {0, 1, 2, 0}, 0, 0, 0, 0}};
  // Each scan here holds one colour, as progressive JPEG demands of AC data. The last band is
  // clipped at 63: with acBand 10 the bands start at 1, 11 and so on to 61, seven per colour, 22
  // scans with the DC one. acBand must be positive or the loop would not advance.
  for (int component = 0; component < 3; ++component)
    for (int first = 1; first <= 63; first += acBand)
      scans.push_back({1, {component}, first, std::min(63, first + acBand - 1), 0, 0});
  jpeg_compress_struct info;
  jpeg_error_mgr errors;
  // Set before jpeg_create_compress, which may already report errors through it.
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  std::FILE* out = std::fopen(file.c_str(), "wb");
  jpeg_stdio_dest(&info, out);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  // Needs in_color_space set, and clears the scan script, so the script is assigned after it.
  jpeg_set_defaults(&info);
  info.scan_info = scans.data();
  info.num_scans = static_cast<int>(scans.size());
  jpeg_start_compress(&info, TRUE);
  std::vector<JSAMPLE> row(static_cast<size_t>(width) * 3);
  while (info.next_scanline < info.image_height) {
    for (int x = 0; x < width; ++x) {
      const engine::Pixel p = colourAt(x, static_cast<int>(info.next_scanline));
      row[3 * static_cast<size_t>(x)] = p.r;
      row[3 * static_cast<size_t>(x) + 1] = p.g;
      row[3 * static_cast<size_t>(x) + 2] = p.b;
    }
    JSAMPROW rows = row.data();
    jpeg_write_scanlines(&info, &rows, 1);
  }
  // Must come before fclose, as it still writes to the file.
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::fclose(out);
  return file;
}

std::filesystem::path WriteText(const std::filesystem::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
  return file;
}

void CutShort(const std::filesystem::path& file, double keep) {
  const auto size = std::filesystem::file_size(file);
  std::filesystem::resize_file(file, static_cast<std::uintmax_t>(static_cast<double>(size) * keep));
}

void AddExifOrientation(const std::filesystem::path& jpeg, int orientation) {
  std::ifstream in(jpeg, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // APP1: "Exif", a little-endian TIFF header, one directory of one entry: Orientation, a short.
  const std::string exif = std::string("Exif\0\0II*\0\x08\0\0\0\x01\0\x12\x01\x03\0\x01\0\0\0", 24) +
                           static_cast<char>(orientation) + std::string("\0\0\0\0\0\0\0", 7);
  // The length counts its own two bytes but not the marker: 32 bytes of exif give 34, stored high
  // byte first.
  const auto length = static_cast<uint16_t>(exif.size() + 2);
  const std::string segment =
      std::string("\xFF\xE1", 2) + static_cast<char>(length >> 8) + static_cast<char>(length & 0xFF) + exif;
  // Offset 2 is just past the two-byte start marker.
  bytes.insert(2, segment);
  std::ofstream(jpeg, std::ios::binary | std::ios::trunc) << bytes;
}

std::filesystem::path WritePngHeader(const std::filesystem::path& file, uint32_t width, uint32_t height) {
  std::array<uint8_t, 33> bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
  // PNG numbers are stored high byte first: a width of 10000 (0x2710) becomes 0, 0, 0x27, 0x10.
  for (int k = 0; k < 4; ++k) {
    bytes[16 + k] = static_cast<uint8_t>(width >> (24 - 8 * k));
    bytes[20 + k] = static_cast<uint8_t>(height >> (24 - 8 * k));
  }
  bytes[24] = 8;  // bit depth
  bytes[25] = 6;  // RGBA
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  return file;
}

}  // namespace game::fixtures
