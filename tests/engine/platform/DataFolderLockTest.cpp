/*
 * Tests that a data folder has one holder at a time, and that a folder which cannot be used is
 * told apart from one already in use. Each lock is built on a path inside a temporary folder and
 * asked for its outcome; it holds the folder for as long as the object lives.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/platform/DataFolderLock.h"
#include "engine/testing/TempDir.h"

namespace engine::Platform {
namespace {

namespace fs = std::filesystem;
using Outcome = DataFolderLock::Outcome;

TEST(DataFolderLockTest, OneHolderAtATimeAndTheFolderIsFreeOnceItGoes) {
  testing::TempDir dir;
  const fs::path folder = dir.path() / "new" / "folder";
  {
    DataFolderLock first(folder);
    EXPECT_EQ(first.outcome(), Outcome::Held);
    EXPECT_TRUE(fs::is_directory(folder));
    DataFolderLock second(folder);
    EXPECT_EQ(second.outcome(), Outcome::InUse);
    EXPECT_NE(second.problem().find(folder.string()), std::string::npos) << second.problem();
  }
  // Both locks above ended with their block, so this temporary can take the folder again.
  EXPECT_EQ(DataFolderLock(folder).outcome(), Outcome::Held);
}

TEST(DataFolderLockTest, AFolderThatCannotBeMadeOrALinkPlantedAsTheLockIsUnwritable) {
  testing::TempDir dir;
  std::ofstream(dir.path() / "file") << "a file where the folder should be";
  DataFolderLock underAFile(dir.path() / "file" / "data");
  EXPECT_EQ(underAFile.outcome(), Outcome::Unwritable);
  EXPECT_FALSE(underAFile.problem().empty());

  const fs::path outside = dir.path() / "outside.txt";
  std::ofstream(outside) << "precious";
  fs::create_directories(dir.path() / "data");
  fs::create_symlink(outside, dir.path() / "data" / DataFolderLock::kFileName);
  EXPECT_EQ(DataFolderLock(dir.path() / "data").outcome(), Outcome::Unwritable);
  // Still the 8 bytes of "precious": taking the lock neither emptied the link's target nor wrote
  // into it.
  EXPECT_EQ(fs::file_size(outside), 8u);
}

}  // namespace
}  // namespace engine::Platform
