/*
 * Appends the two known extensions to an asset path and probes the folders for the results; the
 * extension alone then tells whether a file is streamed.
 */
#include "engine/audio/SoundFile.h"

namespace engine {
namespace {

constexpr const char* kWav = ".wav";
constexpr const char* kOgg = ".ogg";

}  // namespace

std::vector<std::filesystem::path> SoundFile::Candidates(std::string_view assetPath) {
  const std::string path(assetPath);
  return {path + kWav, path + kOgg};
}

std::optional<std::filesystem::path> SoundFile::Find(const std::vector<std::filesystem::path>& folders,
                                                     std::string_view assetPath) {
  const std::vector<std::filesystem::path> names = Candidates(assetPath);
  // Folder order outranks extension order: an .ogg in the first folder wins over a .wav in the
  // second.
  for (const auto& folder : folders)
    for (const auto& name : names) {
      std::filesystem::path file = folder / name;
      std::error_code ec;
      if (std::filesystem::is_regular_file(file, ec)) return file;
    }
  return std::nullopt;
}

bool SoundFile::Streams(const std::filesystem::path& file) { return file.extension() == kOgg; }

}  // namespace engine
