// Names a player types: a whole avoided word is caught whatever its case or the letters around
// it, and names that only hold such parts inside a word stay.
#include <gtest/gtest.h>

#include "game/versus/NameFilter.h"

namespace game {
namespace {

TEST(NameFilterTest, AWholeAvoidedWordIsCaughtAndPartsOfOtherWordsAreNot) {
  struct Case {
    const char* name;
    bool avoided;
  };
  const Case cases[] = {
      {"hell", true},     {"HELL", true},    {"go to hell", true}, {"BigButt", true},   {"big_butts", true},
      {"x.Nazi.x", true}, {"tit4tat", true}, {"Sex", true},        {"Michelle", false}, {"Cassandra", false},
      {"Sussex", false},  {"Button", false}, {"Hello", false},     {"Titus", false},    {"Ann", false},
      {"", false},        {"Zoë", false},    {"Godfrey", false},   {"assess", false},   {"Scunthorpe", false},
  };
  for (const Case& c : cases) EXPECT_EQ(NameFilter::HasAvoidedWord(c.name), c.avoided) << c.name;
  for (std::string_view word : NameFilter::avoided) EXPECT_TRUE(NameFilter::HasAvoidedWord(word)) << word;
}

}  // namespace
}  // namespace game
