// Writes 16-bit PCM WAV files at the shared sample rate, mono or stereo, rounding each sample to
// the nearest step and clamping at full scale.
#pragma once

#include <filesystem>

#include "tools/assetgen/sounds/Signal.h"

namespace assetgen::sound {

// False, after a message on stderr, when the file cannot be written.
bool WriteMonoWav(const std::filesystem::path& file, const Samples& samples);
// Both channels must be of the same length.
bool WriteStereoWav(const std::filesystem::path& file, const Samples& left, const Samples& right);

}  // namespace assetgen::sound
