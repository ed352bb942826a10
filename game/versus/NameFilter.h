// The words a family game keeps out of the names it shows. The robots' fixed table holds none of
// them even inside a word; a name a player typed is refused only for a whole word among them
// (words split at anything but a letter and where lower case turns upper, "BigWord" is "big" and
// "word"), since real names hold such parts innocently (Michelle, Cassandra, Sussex). No engine:
// the online server filters players' names with it.
#pragma once

#include <array>
#include <string_view>

namespace game {

class NameFilter {
 public:
  NameFilter() = delete;

  // Lower case, ASCII.
  static const std::array<std::string_view, 44> avoided;

  // Whether one of the name's words is an avoided one, or one of them with an "s" added.
  static bool HasAvoidedWord(std::string_view name);
};

}  // namespace game
