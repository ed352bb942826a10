// Room codes: five letters a player can read out and type, none that looks like another letter or
// a digit (no I, L, O, Q, U, V).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace server {

inline constexpr std::string_view kRoomCodeLetters = "ABCDEFGHJKMNPRSTWXYZ";
inline constexpr size_t kRoomCodeLength = 5;

// The code in upper case, or nothing when it is not five of the letters (either case).
std::optional<std::string> NormalRoomCode(std::string_view typed);

// A code from five draws of pick(n), each a number from 0 to n - 1.
template <typename Pick>
std::string MakeRoomCode(Pick&& pick) {
  std::string code;
  for (size_t i = 0; i < kRoomCodeLength; ++i) code += kRoomCodeLetters[pick(kRoomCodeLetters.size())];
  return code;
}

}  // namespace server
