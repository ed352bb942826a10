// The one place that turns a sound's asset path into file names: "sounds/click" may be stored as
// sounds/click.wav (short effects, decoded whole) or sounds/click.ogg (long sounds such as the
// music, streamed while they play). A loader that fetches files lazily asks here for the names.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SoundFile {
 public:
  // The file names a sound may have, relative to an asset folder, in the order they are tried.
  static std::vector<std::filesystem::path> Candidates(std::string_view assetPath);
  // The first candidate present in the first folder that holds one; empty when none does.
  static std::optional<std::filesystem::path> Find(const std::vector<std::filesystem::path>& folders,
                                                   std::string_view assetPath);
  // Whether the file is played from disk as it goes instead of decoded whole up front.
  static bool Streams(const std::filesystem::path& file);
};

}  // namespace engine
