// A room code as players type and share it: 5 letters without the look-alikes I, L, O, Q, U and V.
// Lower case is taken and shown in capitals.
#pragma once

#include <string>
#include <string_view>

namespace game {

class RoomCode {
 public:
  static constexpr std::string_view kLetters = "ABCDEFGHJKMNPRSTWXYZ";
  static constexpr int kLength = 5;
  static constexpr std::string_view kRule = "5 letters (no I, L, O, Q, U or V)";

  static bool Valid(std::string_view code);
  // In capitals.
  static std::string Normal(std::string_view code);
};

}  // namespace game
