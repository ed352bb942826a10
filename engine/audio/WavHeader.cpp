/*
 * Walks the chunks of a RIFF/WAVE file until it meets the sample data, and divides that chunk's
 * size by the byte rate taken from the format chunk. The format chunk must therefore come before
 * the data. The stream position and offset advance together, so that at the data chunk offset is
 * where the samples begin.
 */
#include "engine/audio/WavHeader.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace engine {
namespace {

uint32_t U32(const unsigned char* p) {
  // Each byte is widened before its shift; as a plain int, a top byte of 0x80 or more would be
  // shifted into the sign bit.
  return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}
uint16_t U16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

}  // namespace

std::optional<double> WavHeader::ReadLength(const std::filesystem::path& file, std::string& error) {
  std::error_code ec;
  const uintmax_t fileSize = std::filesystem::file_size(file, ec);
  std::ifstream in(file, std::ios::binary);
  if (ec || !in) {
    error = "cannot read the file";
    return std::nullopt;
  }
  std::array<unsigned char, 12> riff{};
  if (!in.read(reinterpret_cast<char*>(riff.data()), riff.size()) || std::memcmp(riff.data(), "RIFF", 4) != 0 ||
      std::memcmp(riff.data() + 8, "WAVE", 4) != 0) {
    error = "not a RIFF/WAVE file";
    return std::nullopt;
  }
  uint32_t byteRate = 0;
  uintmax_t offset = riff.size();
  std::array<unsigned char, 8> header{};
  while (in.read(reinterpret_cast<char*>(header.data()), header.size())) {
    offset += header.size();
    const uint32_t size = U32(header.data() + 4);
    if (std::memcmp(header.data(), "fmt ", 4) == 0) {
      std::array<unsigned char, 16> fmt{};
      if (size < fmt.size() || !in.read(reinterpret_cast<char*>(fmt.data()), fmt.size())) {
        error = "bad format chunk";
        return std::nullopt;
      }
      const uint16_t channels = U16(fmt.data() + 2);
      const uint32_t rate = U32(fmt.data() + 4);
      byteRate = U32(fmt.data() + 8);
      if (channels == 0 || rate == 0 || byteRate == 0) {
        error = "bad format chunk";
        return std::nullopt;
      }
      // Skips what is left of the chunk, plus the pad byte that follows an odd size: a size of 18
      // leaves 2 bytes to skip.
      in.seekg(static_cast<std::streamoff>(size - fmt.size() + (size & 1)), std::ios::cur);
    } else if (std::memcmp(header.data(), "data", 4) == 0) {
      if (byteRate == 0) break;
      // Streamed files leave the size at its maximum: count only the bytes really there.
      const uintmax_t present = fileSize > offset ? fileSize - offset : 0;
      // With a size of 0xFFFFFFFF, a file of 176444 bytes and data starting at 44, 176400 bytes
      // count; at 176400 bytes per second that is 1 second.
      return static_cast<double>(std::min<uintmax_t>(size, present)) / byteRate;
    } else {
      // The size is widened before the pad is added, as 0xFFFFFFFF + 1 would wrap to 0 in 32 bits.
      in.seekg(static_cast<std::streamoff>(size) + (size & 1), std::ios::cur);
    }
    offset += uintmax_t{size} + (size & 1);
  }
  error = byteRate == 0 ? "no format chunk before the data" : "no data chunk";
  return std::nullopt;
}

}  // namespace engine
