// Encodes interleaved 16-bit samples as an Ogg Vorbis file with libvorbisenc, at a variable
// bit rate of the given quality.
#pragma once

#include <filesystem>
#include <string>

#include "tools/oggencode/WavReader.h"

namespace oggencode {

// False, with the reason, when the encoder refuses the format or the file cannot be written.
bool WriteVorbis(const std::filesystem::path& file, const Pcm& pcm, float quality, std::string& error);

}  // namespace oggencode
