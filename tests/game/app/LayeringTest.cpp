// The game's folders include only the folders they stand on, directly or through others: a header
// included against that direction would compile, since every folder shares one include root, so
// the sources are read for it here. The rules stand on nothing, not even the engine.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace game {
namespace {

using Graph = std::map<std::string, std::set<std::string>>;

// Each folder and the folders it stands on directly, as game/CMakeLists.txt links them.
const Graph kStandsOn{
    {"rules", {}},
    {"app", {}},
    {"services", {"app"}},
    {"core", {"services", "rules"}},
    {"level", {"core"}},
    {"solo", {"level"}},
    {"versus", {"level"}},
    {"home", {"core"}},
    {"scenes", {"home", "solo", "versus"}},
};
// The folders that may use the engine: all but the rules.
const std::set<std::string> kOnTheEngine{"app", "services", "core", "level", "solo", "versus", "home", "scenes"};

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

// The build's libraries link the same graph, and nothing that must stay off the engine reaches it.
TEST(LayeringTest, TheBuildLinksEachFolderToWhatItStandsOn) {
  const std::filesystem::path build = std::filesystem::path(QUILVANE_ASSET_SOURCE_DIR).parent_path() / "game";
  std::ifstream file(build / "CMakeLists.txt");
  const std::regex layer(R"(^game_layer\((\w+)([^)]*)\))");
  Graph links;
  std::set<std::string> onEngine;
  std::string line;
  std::smatch found;
  while (std::getline(file, line)) {
    if (!std::regex_search(line, found, layer)) continue;
    std::set<std::string>& below = links[found[1]];
    std::istringstream deps(found[2]);
    for (std::string dep; deps >> dep;) {
      if (dep == "engine")
        onEngine.insert(found[1]);
      else if (dep.rfind("game_", 0) == 0)
        below.insert(dep.substr(5));
    }
  }
  EXPECT_EQ(links, kStandsOn);
  for (const auto& [folder, below] : kStandsOn) {
    if (kOnTheEngine.count(folder)) continue;
    EXPECT_FALSE(onEngine.count(folder)) << folder;
    for (const std::string& under : Below(folder)) EXPECT_FALSE(onEngine.count(under)) << folder << " via " << under;
  }
}

}  // namespace
}  // namespace game
