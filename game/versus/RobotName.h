// The robot opponents' display names: a fixed table and the random pickers matchmaking uses,
// one of which never repeats a given name so that the two robots differ. No engine: the online
// server names its robots with the same table.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "game/rules/RandomSource.h"

namespace game {

class RobotName {
 public:
  RobotName() = delete;

  // Some names stand in the table more than once and so come up more often.
  static const std::array<std::string_view, 80> names;

  static std::string GetRadomName(RandomSource& random);
  // A random name other than `name` (exact comparison).
  static std::string GetRadomName(std::string_view name, RandomSource& random);
};

}  // namespace game
