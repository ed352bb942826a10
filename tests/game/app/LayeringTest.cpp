// The game's folders depend downwards only (scenes, home, solo, versus, core, services, app): a
// header included against that direction would compile, since every folder shares one include
// root, so the sources are read for it here.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace game {
namespace {

TEST(LayeringTest, NoGameFolderIncludesAFolderAboveIt) {
  const std::map<std::string, int> rank{{"app", 0},  {"services", 1}, {"core", 2},  {"versus", 3},
                                        {"solo", 4}, {"home", 5},     {"scenes", 6}};
  const std::filesystem::path root = std::filesystem::path(QUILVANE_ASSET_SOURCE_DIR).parent_path() / "game";
  const std::regex include(R"(^\s*#\s*include\s*"game/(\w+)/)");
  std::vector<std::string> upwards;
  int files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    const std::string folder = std::filesystem::relative(entry.path(), root).begin()->string();
    if (!rank.count(folder)) continue;
    ++files;
    std::ifstream file(entry.path());
    std::string line;
    std::smatch found;
    while (std::getline(file, line))
      if (std::regex_search(line, found, include) && rank.count(found[1]) && rank.at(found[1]) > rank.at(folder))
        upwards.push_back(std::filesystem::relative(entry.path(), root).string() + ": " + line);
  }
  EXPECT_GT(files, 50) << "the game's sources were not found under " << root;
  EXPECT_TRUE(upwards.empty()) << ::testing::PrintToString(upwards);
}

}  // namespace
}  // namespace game
