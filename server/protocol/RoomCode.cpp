/*
 * Checks a typed room code and raises it to upper case, so "abcde" gives "ABCDE" while "abcdi"
 * gives nothing.
 */
#include "server/protocol/RoomCode.h"

namespace server {

std::optional<std::string> NormalRoomCode(std::string_view typed) {
  if (typed.size() != kRoomCodeLength) return std::nullopt;
  std::string code;
  for (char c : typed) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (kRoomCodeLetters.find(c) == std::string_view::npos) return std::nullopt;
    code += c;
  }
  return code;
}

}  // namespace server
