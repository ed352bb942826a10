// Reads the length of a WAV file from its header, for the silent backend, which has no
// device to decode against (SDL_mixer decodes only once a device is open).
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

class WavHeader {
 public:
  // Seconds of sound in the file's data chunk; empty (with the reason) when it is no WAV file.
  static std::optional<double> ReadLength(const std::filesystem::path& file, std::string& error);
};

}  // namespace engine
