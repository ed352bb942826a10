/*
 * Writes float samples as 16-bit PCM WAV files, through one routine for both mono and stereo. The
 * header and samples are first assembled in memory, then written in one go. Input is checked
 * before the file is opened, so rejected samples leave an existing file untouched. Failures are
 * printed to stderr and returned as false.
 */
#include "tools/assetgen/sounds/WavWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>

namespace assetgen::sound {
namespace {

// WAV stores numbers low byte first; shifting bytes out gives that order on any host.
void PutU16(std::string& out, uint32_t value) {
  out.push_back(static_cast<char>(value & 0xFF));
  out.push_back(static_cast<char>((value >> 8) & 0xFF));
}
void PutU32(std::string& out, uint32_t value) {
  PutU16(out, value & 0xFFFF);
  PutU16(out, value >> 16);
}

// Full scale 1.0 becomes 32767 and -1.0 becomes -32767; louder samples are clamped, as the
// narrowing to 16 bits would otherwise wrap them.
void PutSample(std::string& out, float sample) {
  const long value = std::clamp(std::lround(static_cast<double>(sample) * 32767.0), -32768L, 32767L);
  PutU16(out, static_cast<uint32_t>(static_cast<uint16_t>(static_cast<int16_t>(value))));
}

bool Write(const std::filesystem::path& file, const Samples& left, const Samples* right) {
  const uint32_t channels = right ? 2 : 1;
  const uint64_t dataBytes = uint64_t{left.size()} * channels * 2;
  if (right && right->size() != left.size()) {
    std::fprintf(stderr, "assetgen: %s: the two channels differ in length\n", file.c_str());
    return false;
  }
  // The RIFF size field has 32 bits and must hold the data plus 36 header bytes.
  if (dataBytes > 0xFFFFFFFFull - 36) {
    std::fprintf(stderr, "assetgen: %s: too long for a WAV file\n", file.c_str());
    return false;
  }
  std::string bytes;
  bytes.reserve(44 + dataBytes);
  bytes += "RIFF";
  // The 44-byte header less the 8 bytes up to the end of this field.
  PutU32(bytes, static_cast<uint32_t>(36 + dataBytes));
  bytes += "WAVEfmt ";
  PutU32(bytes, 16);  // size of the format chunk
  PutU16(bytes, 1);   // PCM
  PutU16(bytes, channels);
  PutU32(bytes, kSampleRate);
  PutU32(bytes, kSampleRate * channels * 2);  // bytes per second
  PutU16(bytes, channels * 2);                // bytes per frame
  PutU16(bytes, 16);                          // bits per sample
  bytes += "data";
  PutU32(bytes, static_cast<uint32_t>(dataBytes));
  for (size_t i = 0; i < left.size(); ++i) {
    PutSample(bytes, left[i]);
    if (right) PutSample(bytes, (*right)[i]);
  }

  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes buffered data, so the check below also catches a late write error.
  out.close();
  if (!out) {
    std::fprintf(stderr, "assetgen: cannot write %s\n", file.c_str());
    return false;
  }
  return true;
}

}  // namespace

bool WriteMonoWav(const std::filesystem::path& file, const Samples& samples) { return Write(file, samples, nullptr); }

bool WriteStereoWav(const std::filesystem::path& file, const Samples& left, const Samples& right) {
  return Write(file, left, &right);
}

}  // namespace assetgen::sound
