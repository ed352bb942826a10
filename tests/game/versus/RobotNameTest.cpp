// The robots' name table and the two pickers: the excluded name never comes back.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <string>

#include "engine/testing/Harness.h"
#include "game/core/EngineRandom.h"
#include "game/versus/RobotName.h"

namespace game {
namespace {

// The fixed name table is checked first, then names are drawn from it thousands of times. Its 80
// slots hold 76 different names, since Abattoir fills four slots and Luminous two. The picker test
// builds on that count: without an exclusion all 76 must turn up, and with one the excluded name
// must stay away while the others still appear.
TEST(RobotNameTable, HoldsEightyNamesWithTwoOfThemRepeated) {
  ASSERT_EQ(RobotName::names.size(), 80u);
  EXPECT_EQ(RobotName::names.front(), "Paraglider");
  EXPECT_EQ(RobotName::names.back(), "Slurrytpod");
  std::map<std::string_view, std::set<int>> positions;  // counted from 1
  for (size_t i = 0; i < RobotName::names.size(); ++i) positions[RobotName::names[i]].insert(static_cast<int>(i) + 1);
  // Counted before the lookups below, because operator[] on a map would add a missing name as a
  // new key.
  EXPECT_EQ(positions.size(), 76u);
  EXPECT_EQ(positions["Abattoir"], (std::set<int>{11, 24, 28, 34}));
  EXPECT_EQ(positions["Luminous"], (std::set<int>{31, 40}));
  EXPECT_EQ(positions["Evan5Twirl"], std::set<int>{53});
}

// The pickers draw from the table alone, so checking it checks every name a robot can get.
TEST(RobotNameTable, NoNameHoldsAWordPartAFamilyGameAvoids) {
  constexpr std::string_view kAvoided[] = {
      "anal",  "anus", "arse", "ass",  "bastard", "bitch", "bollock", "boob",  "butt",  "coit",  "cock",
      "crap",  "cum",  "damn", "dick", "dildo",   "drug",  "fag",     "fart",  "fuck",  "god",   "hell",
      "horny", "kill", "nazi", "nude", "orgasm",  "penis", "piss",    "poo",   "porn",  "prick", "pussy",
      "rape",  "sex",  "shit", "slut", "tit",     "turd",  "twat",    "twink", "vagin", "wank",  "whore"};
  for (const std::string_view name : RobotName::names) {
    std::string lower(name);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // A part counts anywhere in the name, even inside a harmless word: "ass" would rule out
    // Cassandra.
    for (const std::string_view part : kAvoided) EXPECT_EQ(lower.find(part), std::string::npos) << name << ": " << part;
  }
}

TEST(RobotNamePickers, EveryNameComesUpAndTheExcludedOneNever) {
  engine::testing::Harness harness;
  EngineRandom random;
  std::set<std::string> any;
  for (int i = 0; i < 4000; ++i) any.insert(RobotName::GetRadomName(random));
  EXPECT_EQ(any.size(), 76u);

  // A name in four slots, one in two, the first slot, the last slot, and a name that excludes
  // nothing.
  for (const char* excluded : {"Abattoir", "Luminous", "Paraglider", "Slurrytpod", "not in the table"}) {
    std::set<std::string> others;
    for (int i = 0; i < 4000; ++i) {
      const std::string name = RobotName::GetRadomName(excluded, random);
      ASSERT_NE(name, excluded);
      others.insert(name);
    }
    // 75 for a name in the table, and 76 for the one outside it, where count gives 0.
    EXPECT_EQ(others.size(), any.size() - any.count(excluded)) << excluded;
  }
}

}  // namespace
}  // namespace game
