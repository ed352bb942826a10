#include "engine/render/RasterCache.h"

#include <SDL.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <system_error>

#include "engine/core/Log.h"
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
  File in(std::fopen(entry.c_str(), "rb"));
  if (!in) return nullptr;
  Header header{};
  if (std::fread(&header, sizeof header, 1, in.get()) != 1 || std::memcmp(header.magic, kMagic, 4) != 0 ||
      header.width <= 0 || header.height <= 0 || header.width > kMaxSide || header.height > kMaxSide ||
      header.keyLength != key.size() || header.keyLength > kMaxKeyLength)
    return nullptr;
  std::string storedKey(header.keyLength, '\0');
  if (std::fread(storedKey.data(), 1, storedKey.size(), in.get()) != storedKey.size() || storedKey != key)
    return nullptr;  // another file that hashed alike, or a stale entry
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, header.width, header.height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return nullptr;
  const size_t rowBytes = static_cast<size_t>(header.width) * 4;
  for (int y = 0; y < header.height; ++y) {
    auto* row = static_cast<uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch;
    if (std::fread(row, 1, rowBytes, in.get()) != rowBytes) {
      SDL_FreeSurface(surface);
      return nullptr;  // cut short
    }
  }
  return Texture::AdoptSurface(surface);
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
