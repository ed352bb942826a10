#include "engine/core/TemporaryName.h"

#include <cstdint>
#include <random>

namespace engine {
namespace {

constexpr std::string_view kMarker = ".tmp-";
constexpr size_t kDigits = 12;
constexpr std::string_view kHexDigits = "0123456789abcdef";

}  // namespace

std::string TemporaryPrefix(std::string_view fileName) { return std::string(fileName) + std::string(kMarker); }

std::string TemporaryName(std::string_view fileName) {
  static thread_local std::mt19937_64 generator{std::random_device{}()};
  std::uint64_t bits = generator();
  std::string name = TemporaryPrefix(fileName);
  for (size_t i = 0; i < kDigits; ++i, bits >>= 4) name += kHexDigits[bits & 15];
  return name;
}

bool IsTemporaryName(std::string_view name) {
  if (name.size() <= kMarker.size() + kDigits) return false;
  const std::string_view digits = name.substr(name.size() - kDigits);
  return name.substr(name.size() - kDigits - kMarker.size(), kMarker.size()) == kMarker &&
         digits.find_first_not_of(kHexDigits) == std::string_view::npos;
}

}  // namespace engine
