#include "server/protocol/PlayerCheck.h"

#include <cstdint>

#include "game/versus/NameFilter.h"
#include "game/versus/ProfileRules.h"

namespace server {
namespace {

bool IsBlankByte(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

// Control characters, and the invisible ones that reorder or hide text on another player's screen.
bool IsRefusedCodePoint(uint32_t c) {
  return c < 0x20 || (c >= 0x7f && c <= 0x9f) || (c >= 0x200b && c <= 0x200f) || (c >= 0x202a && c <= 0x202e) ||
         (c >= 0x2060 && c <= 0x2069) || c == 0xfeff;
}

// Decodes one code point of valid UTF-8 at text[i] and moves i past it.
uint32_t NextCodePoint(std::string_view text, size_t& i) {
  const auto lead = static_cast<unsigned char>(text[i++]);
  int extra = lead >= 0xf0 ? 3 : lead >= 0xe0 ? 2 : lead >= 0xc0 ? 1 : 0;
  uint32_t c = extra == 0 ? lead : lead & (0x3fu >> extra);
  for (; extra > 0 && i < text.size(); --extra) c = (c << 6) | (static_cast<unsigned char>(text[i++]) & 0x3fu);
  return c;
}

}  // namespace

bool IsAcceptableName(std::string_view name) {
  int characters = 0;
  bool blank = true;
  for (size_t i = 0; i < name.size();) {
    if (!IsBlankByte(name[i])) blank = false;
    if (IsRefusedCodePoint(NextCodePoint(name, i))) return false;
    if (++characters > game::ProfileRules::kNameLimit) return false;
  }
  return !blank && !game::NameFilter::HasAvoidedWord(name);
}

bool IsAcceptableHead(std::string_view head) { return game::ProfileRules::IsHead(head); }

}  // namespace server
