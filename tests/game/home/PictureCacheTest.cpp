// Clearing out the pictures' .cache: the copies no picture needs and the temporaries a killed game
// left go; this game's temporaries still being written, and anything not a regular file, stay.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "engine/core/OpenFolder.h"
#include "engine/core/TemporaryName.h"
#include "engine/testing/FileText.h"
#include "engine/testing/TempDir.h"
#include "game/home/PictureCache.h"
#include "tests/game/home/PictureFixtures.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// A temporary as another run names it: the four digits after ".tmp-" stand for the run.
std::string AnotherRunsTemporary(const std::string& fileName) {
  std::string name = engine::TemporaryName(fileName);
  char& runDigit = name[engine::TemporaryPrefix(fileName).size()];
  runDigit = runDigit == '0' ? '1' : '0';
  return name;
}

TEST(PictureCacheTest, ForgetClearsWhatNoPictureNeedsAndWhatAKilledGameLeftAndNothingElse) {
  engine::testing::TempDir dir;
  const fs::path folder = dir.path() / "pictures";
  fs::create_directories(folder);
  fixtures::WriteText(dir.path() / "target.txt", "the player's own");
  int error = 0;
  const engine::UniqueFd pictures = engine::OpenFolder(folder, error);
  const engine::UniqueFd cache = PictureCache::Open(pictures.get(), error);
  ASSERT_TRUE(cache) << error;
  const fs::path in = folder / PictureCache::kFolderName;

  const std::string kept = PictureCache::CopyName("kept.png");
  const std::string inFlight = engine::TemporaryName(kept);
  const std::string killedLink = AnotherRunsTemporary(kept);
  const std::set<std::string> staying = {kept, inFlight, killedLink, "notes.txt", PictureCache::CopyName("a folder")};
  for (const std::string& name : {kept, inFlight, std::string("notes.txt")}) fixtures::WriteText(in / name, "x");
  fs::create_directory(in / PictureCache::CopyName("a folder"));
  fs::create_symlink(dir.path() / "target.txt", in / killedLink);
  const std::set<std::string> going = {PictureCache::CopyName("gone.png"), AnotherRunsTemporary(kept),
                                       AnotherRunsTemporary("index"), ".new-1-0-0"};
  for (const std::string& name : going) fixtures::WriteText(in / name, "x");

  PictureCache::Forget(cache.get(), {"kept.png"});

  std::set<std::string> left;
  for (const auto& entry : fs::directory_iterator(in)) left.insert(entry.path().filename());
  EXPECT_EQ(left, staying);
  EXPECT_EQ(engine::testing::FileText(dir.path() / "target.txt"), "the player's own");
}

}  // namespace
}  // namespace game
