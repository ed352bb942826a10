#include "engine/platform/Platform.h"

namespace engine::Platform {

// Addresses and file names come from outside; a newline in one must not forge a log line.
std::string Printable(std::string_view text) {
  constexpr size_t kMaxLength = 200;
  std::string out;
  for (char c : text.substr(0, kMaxLength)) {
    const auto byte = static_cast<unsigned char>(c);
    out += (byte < 0x20 || byte == 0x7f) ? '?' : c;
  }
  if (text.size() > kMaxLength) out += "...";
  return out;
}

}  // namespace engine::Platform
