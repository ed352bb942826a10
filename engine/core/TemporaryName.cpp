/*
 * Joins the file's name, a marker, digits fixed for the process and digits drawn per call, and
 * recognises such names by measuring the same lengths back from the end.
 */
#include "engine/core/TemporaryName.h"

#include <cstdint>
#include <random>

namespace engine {
namespace {

constexpr std::string_view kMarker = ".tmp-";
constexpr size_t kRunDigits = 4;
constexpr size_t kDigits = 12;
constexpr std::string_view kHexDigits = "0123456789abcdef";

void AppendHex(std::string& name, std::uint64_t bits, size_t digits) {
  // Lowest four bits first: 0x1a2b with four digits appends b2a1.
  for (size_t i = 0; i < digits; ++i, bits >>= 4) name += kHexDigits[bits & 15];
}

// Drawn once per run: a process id would be met again in the next run of a container.
const std::string& RunDigits() {
  static const std::string digits = [] {
    std::string hex;
    AppendHex(hex, std::random_device{}(), kRunDigits);
    return hex;
  }();
  return digits;
}

}  // namespace

std::string TemporaryPrefix(std::string_view fileName) { return std::string(fileName) + std::string(kMarker); }

std::string TemporaryName(std::string_view fileName) {
  // One generator per thread, so concurrent callers need no lock.
  static thread_local std::mt19937_64 generator{std::random_device{}()};
  std::string name = TemporaryPrefix(fileName) + RunDigits();
  AppendHex(name, generator(), kDigits - kRunDigits);
  return name;
}

bool IsTemporaryName(std::string_view name) {
  // At least one character must precede the 17 of marker and digits; this also keeps the
  // subtractions below from wrapping.
  if (name.size() <= kMarker.size() + kDigits) return false;
  const std::string_view digits = name.substr(name.size() - kDigits);
  return name.substr(name.size() - kDigits - kMarker.size(), kMarker.size()) == kMarker &&
         digits.find_first_not_of(kHexDigits) == std::string_view::npos;
}

bool IsLeftBehindTemporary(std::string_view name) {
  // The form is checked first, as a shorter name would make the subtraction wrap.
  return IsTemporaryName(name) && name.substr(name.size() - kDigits, kRunDigits) != RunDigits();
}

}  // namespace engine
