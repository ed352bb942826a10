// Keeps rasterised SVG art on disk as raw RGBA pixels, keyed by the file, its size on disk, its
// modification time and the size asked for: reading them back takes a millisecond where
// rasterising the game's background alone takes tens, and a start-up draws dozens.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class CacheFolder;
class Texture;

class RasterCache {
 public:
  // Entries are kept in the folder relative below base (see CacheFolder: no link below base is
  // followed), made at the first load. Copies share the folder.
  RasterCache(std::filesystem::path base, std::filesystem::path relative);

  // The SVG rendered to fit width x height pixels (0 x 0: at its own size), from the cache when
  // it holds an entry for the file as it is now, otherwise rasterised and stored. Null when the
  // file cannot be decoded; a cache that cannot be read or written only costs the rasterising.
  std::shared_ptr<Texture> LoadSvg(const std::filesystem::path& file, int width, int height);
  // The two halves of LoadSvg, for art made elsewhere (in steps): the entry when the cache holds
  // one for the file as it is now, else null; and storing one.
  std::shared_ptr<Texture> Find(const std::filesystem::path& file, int width, int height);
  void Keep(const std::filesystem::path& file, int width, int height, const Texture& texture);

 private:
  struct Shared;
  // The entry's key and file name for a file at a size (0 x 0: its own); false when no such file.
  static bool Name(const std::filesystem::path& file, int width, int height, std::string& key, std::string& name);
  const CacheFolder* Folder();
  static std::shared_ptr<Texture> Read(const CacheFolder& folder, const std::string& name, const std::string& key);
  void Write(const CacheFolder& folder, const std::string& name, const std::string& key, const Texture& texture);

  std::shared_ptr<Shared> shared_;
};

}  // namespace engine
