// Where the program looks for its assets, from the folder it runs from: an installed program only
// in its own prefix (wherever that prefix was moved), a build folder's program beside itself and in
// the build trees, anything else in the build trees.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/app/AssetFolders.h"
#include "engine/testing/TempDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class AssetFoldersTest : public ::testing::Test {
 protected:
  std::vector<fs::path> FoldersFor(const fs::path& programFolder,
                                   const InstallLayout& layout = {"bin", "share/quilvane"}) {
    return AssetFoldersFor(programFolder, layout, trees);
  }
  testing::TempDir dir;
  const std::vector<fs::path> trees = {"/src/build/assets", "/src/assets"};
};

TEST_F(AssetFoldersTest, AnInstalledProgramLooksOnlyInItsPrefixEvenWhenTheFolderIsMissing) {
  const struct {
    std::string programFolder;  // below the temporary folder
    InstallLayout layout;
    std::string expected;
  } cases[] = {
      {"usr/bin/", {"bin", "share/quilvane"}, "usr/share/quilvane"},
      {"opt/quilvane/bin", {"bin", "share/quilvane"}, "opt/quilvane/share/quilvane"},
      {"usr/games/bin/", {"games/bin", "share/games/quilvane"}, "usr/share/games/quilvane"},
      {"moved/./prefix/bin/", {"bin", "share/quilvane"}, "moved/prefix/share/quilvane"},
  };
  for (const auto& c : cases) {
    fs::create_directories(dir.path() / c.programFolder);
    EXPECT_EQ(FoldersFor(dir.path() / c.programFolder, c.layout), std::vector<fs::path>{dir.path() / c.expected})
        << c.programFolder;
  }
}

TEST_F(AssetFoldersTest, AProgramInTheBuildFolderUsesTheAssetsBesideItThenTheBuildTrees) {
  fs::create_directories(dir.path() / "build" / "assets");
  EXPECT_EQ(FoldersFor(dir.path() / "build/"),
            (std::vector<fs::path>{dir.path() / "build/assets", trees[0], trees[1]}));
  // A build folder that happens to be called bin is still a build folder.
  fs::create_directories(dir.path() / "bin" / "assets");
  EXPECT_EQ(FoldersFor(dir.path() / "bin"), (std::vector<fs::path>{dir.path() / "bin/assets", trees[0], trees[1]}));
  // The folder beside the program is the build tree itself: listed once.
  EXPECT_EQ(AssetFoldersFor(dir.path() / "build", {"bin", "share/quilvane"}, {dir.path() / "build/assets"}),
            std::vector<fs::path>{dir.path() / "build/assets"});
}

TEST_F(AssetFoldersTest, AnyOtherProgramUsesTheBuildTrees) {
  fs::create_directories(dir.path() / "build" / "tests");
  for (const fs::path& folder : {dir.path() / "build" / "tests", dir.path() / "bin-not", fs::path("bin"), fs::path()})
    EXPECT_EQ(FoldersFor(folder), trees) << folder;
}

}  // namespace
}  // namespace engine
