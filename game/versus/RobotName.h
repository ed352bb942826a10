// The robot opponents' display names: a fixed table and the random pickers matchmaking uses,
// one of which never repeats a given name so that the two robots differ.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace game {

class RobotName {
 public:
  RobotName() = delete;

  // Some names stand in the table more than once and so come up more often. None holds a word
  // part a family game keeps away from (a test checks every entry).
  static const std::array<std::string_view, 80> names;

  static std::string GetRadomName();
  // A random name other than `name` (exact comparison).
  static std::string GetRadomName(std::string_view name);
};

}  // namespace game
