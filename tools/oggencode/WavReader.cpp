/*
 * Loads the whole file and walks its chunks in order until the first data chunk that follows a
 * format chunk. The format sets the channels and rate by which the data is then cut into frames,
 * so data met earlier is skipped.
 */
#include "tools/oggencode/WavReader.h"

#include <cstring>
#include <fstream>
#include <iterator>

namespace oggencode {
namespace {

// Built byte by byte, so neither the host's byte order nor alignment matters: 0x44 0xAC gives
// 0xAC44, or 44100.
uint32_t U16(const unsigned char* p) { return p[0] | (uint32_t{p[1]} << 8); }
uint32_t U32(const unsigned char* p) { return U16(p) | (U16(p + 2) << 16); }

}  // namespace

std::optional<Pcm> ReadWav(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot open it";
    return std::nullopt;
  }
  const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
    error = "not a WAV file";
    return std::nullopt;
  }
  Pcm pcm;
  bool haveFormat = false;
  for (size_t at = 12; at + 8 <= bytes.size();) {
    const unsigned char* chunk = bytes.data() + at;
    const size_t size = U32(chunk + 4);
    // The loop condition guarantees the 8 header bytes, so this subtraction cannot wrap; a chunk
    // running past the end stops the walk.
    if (size > bytes.size() - at - 8) break;
    const unsigned char* body = chunk + 8;
    if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16) {
      if (U16(body) != 1 || U16(body + 14) != 16) {
        error = "not 16-bit PCM";
        return std::nullopt;
      }
      pcm.channels = static_cast<int>(U16(body + 2));
      pcm.rate = static_cast<int>(U32(body + 4));
      haveFormat = true;
    } else if (std::memcmp(chunk, "data", 4) == 0 && haveFormat) {
      if (pcm.channels < 1 || pcm.channels > 2 || pcm.rate <= 0) {
        error = "neither mono nor stereo, or no sample rate";
        return std::nullopt;
      }
      const size_t frameBytes = 2 * static_cast<size_t>(pcm.channels);
      // The division drops an incomplete last frame: 10 bytes of stereo give 2 frames, or 4
      // samples.
      pcm.samples.resize(size / frameBytes * static_cast<size_t>(pcm.channels));
      for (size_t i = 0; i < pcm.samples.size(); ++i)
        pcm.samples[i] = static_cast<int16_t>(static_cast<uint16_t>(U16(body + 2 * i)));
      return pcm;
    }
    // A size of 5 advances by 8 + 5 + 1 = 14.
    at += 8 + size + (size & 1);  // chunks are padded to an even length
  }
  error = haveFormat ? "no data chunk" : "no format chunk before the data";
  return std::nullopt;
}

}  // namespace oggencode
