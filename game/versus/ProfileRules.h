// What a versus profile may hold, with no engine: the name's length the profile panel allows and
// the names of the head pictures ("head1" to "head11"), so that the game and the online server
// agree on them.
#pragma once

#include <string>
#include <string_view>

namespace game {

class ProfileRules {
 public:
  ProfileRules() = delete;

  // Characters (code points): a name fits the matchmaking slot and the result row.
  static constexpr int kNameLimit = 12;
  static constexpr int kHeadCount = 11;

  // "head" followed by the number.
  static std::string HeadName(int number);
  // Whether head is the name of one of the head pictures.
  static bool IsHead(std::string_view head);
};

}  // namespace game
