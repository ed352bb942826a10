// The robots' name table and the two pickers: the excluded name never comes back.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "engine/testing/Harness.h"
#include "game/core/EngineRandom.h"
#include "game/versus/RobotName.h"

namespace game {
namespace {

TEST(RobotNameTable, HoldsEightyNamesWithTwoOfThemRepeated) {
  ASSERT_EQ(RobotName::names.size(), 80u);
  EXPECT_EQ(RobotName::names.front(), "Paracoitus");
  EXPECT_EQ(RobotName::names.back(), "Slurrytgod");
  std::map<std::string_view, std::set<int>> positions;  // counted from 1
  for (size_t i = 0; i < RobotName::names.size(); ++i) positions[RobotName::names[i]].insert(static_cast<int>(i) + 1);
  EXPECT_EQ(positions.size(), 76u);
  EXPECT_EQ(positions["Abattoir"], (std::set<int>{11, 24, 28, 34}));
  EXPECT_EQ(positions["Luminous"], (std::set<int>{31, 40}));
  EXPECT_EQ(positions["Evan5Twink"], std::set<int>{53});
}

TEST(RobotNamePickers, EveryNameComesUpAndTheExcludedOneNever) {
  engine::testing::Harness harness;
  EngineRandom random;
  std::set<std::string> any;
  for (int i = 0; i < 4000; ++i) any.insert(RobotName::GetRadomName(random));
  EXPECT_EQ(any.size(), 76u);

  for (const char* excluded : {"Abattoir", "Luminous", "Paracoitus", "Slurrytgod", "not in the table"}) {
    std::set<std::string> others;
    for (int i = 0; i < 4000; ++i) {
      const std::string name = RobotName::GetRadomName(excluded, random);
      ASSERT_NE(name, excluded);
      others.insert(name);
    }
    EXPECT_EQ(others.size(), any.size() - any.count(excluded)) << excluded;
  }
}

}  // namespace
}  // namespace game
