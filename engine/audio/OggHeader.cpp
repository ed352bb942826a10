/*
 * Works out a duration as sample count over sample rate from two reads: up to 312 bytes at the
 * start and about 64 KB at the end. ReadLength checks the first page and its Vorbis identification
 * packet, takes the rate there, then searches the tail backwards for a page with a usable sample
 * count. Each failure returns empty with a reason in error.
 */
#include "engine/audio/OggHeader.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

namespace engine {
namespace {

constexpr size_t kPageHeader = 27;      // up to the segment table
constexpr size_t kLongestPage = 65307;  // header, 255 segments of 255 bytes
constexpr unsigned char kVorbisId[] = {0x01, 'v', 'o', 'r', 'b', 'i', 's'};

uint64_t U64(const unsigned char* p) {
  uint64_t value = 0;
  // Little-endian: p[7] is shifted in first and ends up highest, so 44 AC followed by six zero
  // bytes gives 0xAC44, which is 44100.
  for (int i = 7; i >= 0; --i) value = value << 8 | p[i];
  return value;
}
uint32_t U32(const unsigned char* p) { return static_cast<uint32_t>(U64(p) & 0xFFFFFFFFu); }

bool PageAt(const std::vector<unsigned char>& bytes, size_t at) {
  return at + kPageHeader <= bytes.size() && std::memcmp(bytes.data() + at, "OggS", 4) == 0 && bytes[at + 4] == 0;
}

std::vector<unsigned char> Read(std::ifstream& in, std::streamoff from, size_t count) {
  std::vector<unsigned char> bytes(count);
  in.seekg(from);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(count));
  bytes.resize(static_cast<size_t>(std::max<std::streamsize>(in.gcount(), 0)));
  // A file shorter than count sets the fail bit, and without this the next seekg on the same
  // stream would fail.
  in.clear();
  return bytes;
}

}  // namespace

std::optional<double> OggHeader::ReadLength(const std::filesystem::path& file, std::string& error) {
  std::error_code ec;
  const uintmax_t size = std::filesystem::file_size(file, ec);
  std::ifstream in(file, std::ios::binary);
  if (ec || !in) {
    error = "cannot read the file";
    return std::nullopt;
  }
  // The identification header opens the first page: its rate follows the version and channels.
  const std::vector<unsigned char> first = Read(in, 0, kPageHeader + 255 + 30);
  if (!PageAt(first, 0) || first.size() < kPageHeader + 1u + first[26]) {
    error = "not an Ogg file";
    return std::nullopt;
  }
  const size_t body = kPageHeader + first[26];
  if (first.size() < body + 16 || std::memcmp(first.data() + body, kVorbisId, sizeof kVorbisId) != 0) {
    error = "not an Ogg Vorbis file";
    return std::nullopt;
  }
  const uint32_t rate = U32(first.data() + body + 12);
  if (rate == 0) {
    error = "no sample rate";
    return std::nullopt;
  }
  // The last page that ends a packet carries the stream's sample count.
  const size_t tailSize = static_cast<size_t>(std::min<uintmax_t>(size, kLongestPage + kPageHeader));
  const std::vector<unsigned char> tail = Read(in, static_cast<std::streamoff>(size - tailSize), tailSize);
  // Starts at the last offset where a header still fits: for a 100-byte tail, at begins as 74 and
  // is 73 (100 - 27) in the first pass. Under 27 bytes nothing is searched.
  for (size_t at = tail.size() >= kPageHeader ? tail.size() - kPageHeader + 1 : 0; at-- > 0;) {
    if (!PageAt(tail, at)) continue;
    const uint64_t granule = U64(tail.data() + at + 6);
    if (granule == UINT64_MAX) continue;  // no packet ends on this page
    // For example, 441000 samples at a rate of 44100 give 10 seconds.
    return static_cast<double>(granule) / rate;
  }
  error = "no page with a sample count near the end";
  return std::nullopt;
}

}  // namespace engine
