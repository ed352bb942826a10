// Reads a 16-bit PCM WAV file (mono or stereo) into interleaved samples, skipping chunks other
// than the format and the data.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace oggencode {

struct Pcm {
  int rate = 0;
  int channels = 0;
  std::vector<int16_t> samples;  // interleaved, frames × channels
  size_t frames() const { return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0; }
};

// Empty, with the reason, when the file is no 16-bit PCM WAV of one or two channels.
std::optional<Pcm> ReadWav(const std::filesystem::path& file, std::string& error);

}  // namespace oggencode
