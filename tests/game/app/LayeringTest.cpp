// The game's folders include only the folders they stand on, directly or through others: a header
// included against that direction would compile, since every folder shares one include root, so
// the sources are read for it here. The rules stand on nothing, not even the engine.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace game {
namespace {

using Graph = std::map<std::string, std::set<std::string>>;

// Each folder and the folders it stands on directly, as game/CMakeLists.txt links them.
const Graph kStandsOn{
    {"rules", {}},        {"app", {}},          {"services", {"app"}}, {"core", {"services", "rules"}},
    {"versus", {"core"}}, {"solo", {"versus"}}, {"home", {"solo"}},    {"scenes", {"home"}},
};
// The folders that may use the engine.
const std::set<std::string> kOnTheEngine{"app", "services", "core", "versus", "solo", "home", "scenes"};

std::set<std::string> Below(const std::string& folder) {
  std::set<std::string> reached;
  std::vector<std::string> open{folder};
  while (!open.empty()) {
    const std::string at = open.back();
    open.pop_back();
    for (const std::string& next : kStandsOn.at(at))
      if (reached.insert(next).second) open.push_back(next);
  }
  return reached;
}

TEST(LayeringTest, EveryGameFolderIncludesOnlyWhatItStandsOn) {
  const std::filesystem::path root = std::filesystem::path(QUILVANE_ASSET_SOURCE_DIR).parent_path();
  const std::regex include(R"(^\s*#\s*include\s*"(game|engine)/(\w+)/)");
  std::vector<std::string> wrong;
  std::set<std::string> seen;
  int files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "game")) {
    if (!entry.is_regular_file()) continue;
    const std::string folder = std::filesystem::relative(entry.path(), root / "game").begin()->string();
    if (!kStandsOn.count(folder)) continue;
    ++files;
    seen.insert(folder);
    const std::set<std::string> below = Below(folder);
    std::ifstream file(entry.path());
    std::string line;
    std::smatch found;
    while (std::getline(file, line)) {
      if (!std::regex_search(line, found, include)) continue;
      const bool allowed =
          found[1] == "engine" ? kOnTheEngine.count(folder) > 0 : found[2] == folder || below.count(found[2]) > 0;
      if (!allowed) wrong.push_back(std::filesystem::relative(entry.path(), root).string() + ": " + line);
    }
  }
  EXPECT_GT(files, 50) << "the game's sources were not found under " << root;
  EXPECT_EQ(seen.size(), kStandsOn.size()) << "a folder of the graph holds no source";
  EXPECT_TRUE(wrong.empty()) << ::testing::PrintToString(wrong);
}

}  // namespace
}  // namespace game
