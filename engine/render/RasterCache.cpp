#include "engine/render/RasterCache.h"

#include <SDL.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/MappedFile.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

constexpr char kMagic[4] = {'Q', 'R', 'C', '1'};
constexpr int32_t kMaxSide = 16384;
constexpr uint32_t kMaxKeyLength = 4096;

struct Header {
  char magic[4];
  int32_t width;
  int32_t height;
  uint32_t keyLength;
};

struct FileCloser {
  void operator()(FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<FILE, FileCloser>;

std::string KeyOf(const std::filesystem::path& file, int width, int height) {
  std::error_code ec;
  const auto bytes = std::filesystem::file_size(file, ec);
  if (ec) return {};
  const auto written = std::filesystem::last_write_time(file, ec);
  if (ec) return {};
  return std::filesystem::absolute(file, ec).string() + "|" + std::to_string(bytes) + "|" +
         // libc++ counts file times in 128 bits, which to_string does not take.
         std::to_string(static_cast<long long>(written.time_since_epoch().count())) + "|" + std::to_string(width) + "x" +
         std::to_string(height);
}

}  // namespace

std::shared_ptr<Texture> RasterCache::LoadSvg(const std::filesystem::path& file, int width, int height) {
  const bool natural = width <= 0 || height <= 0;
  const std::string key = KeyOf(file, natural ? 0 : width, natural ? 0 : height);
  if (key.empty()) return nullptr;  // no such file
  char name[32];
  std::snprintf(name, sizeof name, "%016zx.rgba", std::hash<std::string>{}(key));
  const std::filesystem::path entry = folder_ / name;
  if (auto cached = Read(entry, key)) return cached;
  auto texture = natural ? Texture::FromFile(file) : Texture::FromSvgFile(file, width, height);
  if (texture) Write(entry, key, *texture);
  return texture;
}

std::shared_ptr<Texture> RasterCache::Read(const std::filesystem::path& entry, const std::string& key) const {
  // Mapped, not read: the pixels come straight from the page cache, with no copy and no fresh
  // memory to fault in, until the GPU has them and the texture lets go of the mapping.
  const std::shared_ptr<const MappedFile> file = MappedFile::Open(entry);
  if (!file) return nullptr;
  Header header{};
  if (file->size() < sizeof header) return nullptr;
  std::memcpy(&header, file->data(), sizeof header);
  if (std::memcmp(header.magic, kMagic, 4) != 0 || header.width <= 0 || header.height <= 0 ||
      header.width > kMaxSide || header.height > kMaxSide || header.keyLength != key.size() ||
      header.keyLength > kMaxKeyLength)
    return nullptr;
  const size_t pixelsAt = sizeof header + header.keyLength;
  const size_t rowBytes = static_cast<size_t>(header.width) * 4;
  if (file->size() != pixelsAt + rowBytes * static_cast<size_t>(header.height)) return nullptr;  // cut short
  if (std::memcmp(file->data() + sizeof header, key.data(), key.size()) != 0)
    return nullptr;  // another file that hashed alike, or a stale entry
  // SDL wants writable pixels; the mapping is private, so a write would touch only our copy.
  void* pixels = const_cast<uint8_t*>(file->data() + pixelsAt);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels, header.width, header.height, 32,
                                                            static_cast<int>(rowBytes), SDL_PIXELFORMAT_RGBA32);
  return Texture::AdoptSurfaceOver(surface, file);
}

void RasterCache::Write(const std::filesystem::path& entry, const std::string& key, const Texture& texture) {
  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);
  // Written aside and renamed, so a reader never sees half an entry.
  const std::filesystem::path temporary = entry.string() + ".tmp";
  bool ok = false;
  if (File out{std::fopen(temporary.c_str(), "wb")}) {
    const SDL_Surface* surface = texture.surface();
    Header header{};
    std::memcpy(header.magic, kMagic, 4);
    header.width = texture.width();
    header.height = texture.height();
    header.keyLength = static_cast<uint32_t>(key.size());
    ok = std::fwrite(&header, sizeof header, 1, out.get()) == 1 &&
         std::fwrite(key.data(), 1, key.size(), out.get()) == key.size();
    const size_t rowBytes = static_cast<size_t>(texture.width()) * 4;
    for (int y = 0; ok && y < texture.height(); ++y) {
      const auto* row = static_cast<const uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch;
      ok = std::fwrite(row, 1, rowBytes, out.get()) == rowBytes;
    }
    ok = std::fflush(out.get()) == 0 && ok;
  }
  if (ok) std::filesystem::rename(temporary, entry, ec);
  if (!ok || ec) {
    std::filesystem::remove(temporary, ec);
    if (!writeFailureLogged_) Log::Warning("Resources: cannot store rasterised art in " + folder_.string());
    writeFailureLogged_ = true;
  }
}

}  // namespace engine
