/*
 * Builds the head picture names and checks a name against them.
 */
#include "game/versus/ProfileRules.h"

namespace game {

std::string ProfileRules::HeadName(int number) { return "head" + std::to_string(number); }

bool ProfileRules::IsHead(std::string_view head) {
  // Numbers start at 1, so "head0", "head12" and "head01" are all refused.
  for (int number = 1; number <= kHeadCount; ++number)
    if (head == HeadName(number)) return true;
  return false;
}

}  // namespace game
