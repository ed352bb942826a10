// Keeps rasterised SVG art on disk as raw RGBA pixels, keyed by the file, its size on disk, its
// modification time and the size asked for: reading them back takes a millisecond where
// rasterising the game's background alone takes tens, and a start-up draws dozens.
#pragma once

#include <filesystem>
#include <memory>

namespace engine {

class Texture;

class RasterCache {
 public:
  explicit RasterCache(std::filesystem::path folder) : folder_(std::move(folder)) {}

  // The SVG rendered to fit width x height pixels (0 x 0: at its own size), from the cache when
  // it holds an entry for the file as it is now, otherwise rasterised and stored. Null when the
  // file cannot be decoded; a cache that cannot be read or written only costs the rasterising.
  std::shared_ptr<Texture> LoadSvg(const std::filesystem::path& file, int width, int height);

 private:
  std::shared_ptr<Texture> Read(const std::filesystem::path& entry, const std::string& key) const;
  void Write(const std::filesystem::path& entry, const std::string& key, const Texture& texture);

  std::filesystem::path folder_;
  bool writeFailureLogged_ = false;
};

}  // namespace engine
