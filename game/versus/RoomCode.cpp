/*
 * Brings a typed room code to capitals and checks its length and letters.
 */
#include "game/versus/RoomCode.h"

#include <algorithm>
#include <cctype>

namespace game {

std::string RoomCode::Normal(std::string_view code) {
  std::string upper(code);
  // The lambda takes unsigned char because std::toupper is undefined for negative values other
  // than EOF.
  std::transform(upper.begin(), upper.end(), upper.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return upper;
}

bool RoomCode::Valid(std::string_view code) {
  // Normalising first lets "abcde" pass as "ABCDE".
  const std::string upper = Normal(code);
  return upper.size() == static_cast<size_t>(kLength) &&
         std::all_of(upper.begin(), upper.end(), [](char c) { return kLetters.find(c) != std::string_view::npos; });
}

}  // namespace game
