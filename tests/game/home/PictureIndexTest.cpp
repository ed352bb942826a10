// What is remembered of the player's pictures between starts: any name the file system allows
// read back as written, and a damaged or foreign index read as nothing rather than as wrong facts.
#include <gtest/gtest.h>

#include <string>

#include "game/home/PictureIndex.h"

namespace game {
namespace {

using Problem = PictureFile::Problem;

// The names hold what could upset a format of lines and spaces: blanks, line breaks, a percent
// sign, and one that already looks like an escape and must not come back as a line break.
TEST(PictureIndexTest, EveryKindOfNameAndVerdictReadsBackAsWritten) {
  const PictureIndex::Entries entries{
      {"beach.jpg", {2'400'000, 1'700'000'000'123'456'789, Problem::None, false}},
      {"sky 100% blue.png", {1, -5, Problem::None, true}},
      {"two\nlines\r.jpg", {7, 8, Problem::Damaged, false}},
      {std::string(250, 'n') + ".png", {9, 10, Problem::TooManyPixels, false}},
      {"%0A.png", {11, 12, Problem::NotAPicture, false}},
  };
  // Checked apart, because the loop walks what was read and would not notice an entry that went
  // missing.
  EXPECT_EQ(PictureIndex::Read(PictureIndex::Write(entries)).size(), entries.size());
  for (const auto& [name, entry] : PictureIndex::Read(PictureIndex::Write(entries))) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(entries.contains(name));
    EXPECT_EQ(entry.bytes, entries.at(name).bytes);
    EXPECT_EQ(entry.modifiedNs, entries.at(name).modifiedNs);
    EXPECT_EQ(entry.problem, entries.at(name).problem);
    EXPECT_EQ(entry.hardToTell, entries.at(name).hardToTell);
  }
}

TEST(PictureIndexTest, WhatDoesNotReadIsLeftOut) {
  // A whole line ends in a newline. The case cut short has all its fields and lacks just that, yet
  // is expected to be dropped.
  const std::string good = "1 2 0 0 kept.png\n";
  const struct {
    const char* what;
    std::string text;
    size_t entries;
  } cases[] = {
      {"another version", "quilvane pictures 2\n" + good, 0},
      {"no first line", good, 0},
      {"a line cut short", "quilvane pictures 1\n" + good + "3 4 0 0 cut", 1},
      {"an unknown verdict", "quilvane pictures 1\n" + good + "3 4 99 0 odd.png\n", 1},
      {"a bad escape", "quilvane pictures 1\n" + good + "3 4 0 0 bad%zz.png\n", 1},
      {"not numbers", "quilvane pictures 1\n" + good + "x y 0 0 odd.png\n", 1},
      {"no name", "quilvane pictures 1\n" + good + "3 4 0 0 \n", 1},
  };
  // A wrong first line costs the whole index, a bad line costs itself alone: the good line before
  // it must survive, hence the check for kept.png whenever one entry is expected.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const PictureIndex::Entries read = PictureIndex::Read(c.text);
    EXPECT_EQ(read.size(), c.entries);
    EXPECT_EQ(read.contains("kept.png"), c.entries == 1);
  }
}

}  // namespace
}  // namespace game
