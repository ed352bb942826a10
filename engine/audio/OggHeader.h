// Reads the length of an Ogg Vorbis file from its pages, without decoding it: the sample rate
// from the first page, the sample count from the last page's granule position. For the silent
// backend, which has no decoder.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

class OggHeader {
 public:
  // Seconds of sound; empty (with the reason) when it is no Ogg Vorbis file.
  static std::optional<double> ReadLength(const std::filesystem::path& file, std::string& error);
};

}  // namespace engine
