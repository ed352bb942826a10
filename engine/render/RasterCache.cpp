#include "engine/render/RasterCache.h"

#include <SDL.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/core/CacheFolder.h"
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

std::string KeyOf(const std::filesystem::path& file, int width, int height) {
  std::error_code ec;
  const auto bytes = std::filesystem::file_size(file, ec);
  if (ec) return {};
  const auto written = std::filesystem::last_write_time(file, ec);
  if (ec) return {};
  return std::filesystem::absolute(file, ec).string() + "|" + std::to_string(bytes) + "|" +
         // libc++ counts file times in 128 bits, which to_string does not take.
         std::to_string(static_cast<long long>(written.time_since_epoch().count())) + "|" + std::to_string(width) +
         "x" + std::to_string(height);
}

std::string_view BytesOf(const void* data, size_t size) { return {static_cast<const char*>(data), size}; }

}  // namespace

struct RasterCache::Shared {
  std::filesystem::path base, relative;
  std::shared_ptr<const CacheFolder> folder;
  std::mutex mutex;            // art may be rasterised on several threads at once
  bool opened = false;         // the folder was asked for (and is null when it could not be had)
  bool failureLogged = false;  // a cache that fails, fails for every entry: said once
};

RasterCache::RasterCache(std::filesystem::path base, std::filesystem::path relative)
    : shared_(std::make_shared<Shared>()) {
  shared_->base = std::move(base);
  shared_->relative = std::move(relative);
}

const CacheFolder* RasterCache::Folder() {
  Shared& shared = *shared_;
  const std::lock_guard lock(shared.mutex);
  if (!shared.opened) {
    shared.opened = true;
    std::string error;
    shared.folder = CacheFolder::Open(shared.base, shared.relative, error);
    if (shared.folder) {
      shared.folder->RemoveStaleTemporaries();
    } else {
      Log::Warning("Resources: rasterised art is not kept: " + error);
      shared.failureLogged = true;
    }
  }
  return shared.folder.get();
}

bool RasterCache::Name(const std::filesystem::path& file, int width, int height, std::string& key, std::string& name) {
  const bool natural = width <= 0 || height <= 0;
  key = KeyOf(file, natural ? 0 : width, natural ? 0 : height);
  if (key.empty()) return false;  // no such file
  char hashed[32];
  std::snprintf(hashed, sizeof hashed, "%016zx.rgba", std::hash<std::string>{}(key));
  name = hashed;
  return true;
}

std::shared_ptr<Texture> RasterCache::Find(const std::filesystem::path& file, int width, int height) {
  std::string key, name;
  const CacheFolder* folder = Name(file, width, height, key, name) ? Folder() : nullptr;
  return folder ? Read(*folder, name, key) : nullptr;
}

void RasterCache::Keep(const std::filesystem::path& file, int width, int height, const Texture& texture) {
  std::string key, name;
  if (!Name(file, width, height, key, name)) return;
  if (const CacheFolder* folder = Folder()) Write(*folder, name, key, texture);
}

std::shared_ptr<Texture> RasterCache::LoadSvg(const std::filesystem::path& file, int width, int height) {
  if (auto cached = Find(file, width, height)) return cached;
  const bool natural = width <= 0 || height <= 0;
  auto texture = natural ? Texture::FromFile(file) : Texture::FromSvgFile(file, width, height);
  if (texture) Keep(file, width, height, *texture);
  return texture;
}

std::shared_ptr<Texture> RasterCache::Read(const CacheFolder& folder, const std::string& name, const std::string& key) {
  // Read into memory of our own, never mapped: an entry cut short or rewritten in place (a copy
  // over it, a backup restored) while its pixels were in use would fault under a mapping. A read
  // that comes up short only means rasterising again.
  const std::optional<CacheFolder::Entry> entry = folder.OpenEntry(name);
  if (!entry) return nullptr;
  const int fd = entry->fd.get();
  Header header{};
  if (entry->size < sizeof header || !ReadExactlyAt(fd, &header, sizeof header, 0)) return nullptr;
  if (std::memcmp(header.magic, kMagic, 4) != 0 || header.width <= 0 || header.height <= 0 || header.width > kMaxSide ||
      header.height > kMaxSide || header.keyLength != key.size() || header.keyLength > kMaxKeyLength)
    return nullptr;
  const size_t pixelsAt = sizeof header + header.keyLength;
  const size_t rowBytes = static_cast<size_t>(header.width) * 4;
  if (entry->size != pixelsAt + rowBytes * static_cast<size_t>(header.height)) return nullptr;  // cut short
  std::string stored(key.size(), '\0');
  if (!ReadExactlyAt(fd, stored.data(), stored.size(), sizeof header) || stored != key)
    return nullptr;  // another file that hashed alike, or a stale entry
  // Read straight into the surface's pixels, which SDL would otherwise clear first, to no use.
  const size_t pixelBytes = rowBytes * static_cast<size_t>(header.height);
  void* pixels = SDL_malloc(pixelBytes);
  if (!pixels) return nullptr;
  if (!ReadExactlyAt(fd, pixels, pixelBytes, static_cast<off_t>(pixelsAt))) {
    SDL_free(pixels);
    return nullptr;
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels, header.width, header.height, 32,
                                                            static_cast<int>(rowBytes), SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    SDL_free(pixels);
    return nullptr;
  }
  surface->flags &= ~SDL_PREALLOC;  // the surface owns them now: SDL frees them with it
  return Texture::AdoptSurface(surface);
}

void RasterCache::Write(const CacheFolder& folder, const std::string& name, const std::string& key,
                        const Texture& texture) {
  const SDL_Surface* surface = texture.surface();
  if (!surface) return;
  Header header{};
  std::memcpy(header.magic, kMagic, 4);
  header.width = texture.width();
  header.height = texture.height();
  header.keyLength = static_cast<uint32_t>(key.size());
  const size_t rowBytes = static_cast<size_t>(texture.width()) * 4;
  const auto* pixels = static_cast<const uint8_t*>(surface->pixels);
  std::vector<std::string_view> parts{BytesOf(&header, sizeof header), key};
  if (static_cast<size_t>(surface->pitch) == rowBytes) {
    parts.push_back(BytesOf(pixels, rowBytes * static_cast<size_t>(texture.height())));
  } else {
    for (int y = 0; y < texture.height(); ++y)
      parts.push_back(BytesOf(pixels + static_cast<ptrdiff_t>(y) * surface->pitch, rowBytes));
  }
  // Written aside and renamed, so a reader never sees half an entry.
  const std::string error = folder.Replace(name, parts);
  if (error.empty()) return;
  const std::lock_guard lock(shared_->mutex);
  if (!shared_->failureLogged) {
    Log::Warning("Resources: cannot store rasterised art: " + error);
    shared_->failureLogged = true;
  }
}

}  // namespace engine
