// Where the program finds its assets, judged from the folder it runs from: an installed program
// (PREFIX/games/quilvane) uses PREFIX/share/quilvane only; one in the build folder uses the assets
// beside it and the build and source trees; anything else (tests, benchmarks) the build and source trees.
#pragma once

#include <filesystem>
#include <vector>

namespace engine {

// The install's own layout below its prefix, as the build configured it.
struct InstallLayout {
  std::filesystem::path binDir;    // e.g. "games"
  std::filesystem::path assetDir;  // e.g. "share/quilvane"
};

// The asset folders searched in order for a program that runs from programFolder. An installed
// program never falls back to a build tree, so that an incomplete install is reported, not hidden.
std::vector<std::filesystem::path> AssetFoldersFor(const std::filesystem::path& programFolder,
                                                   const InstallLayout& layout,
                                                   const std::vector<std::filesystem::path>& buildTrees);

// AssetFoldersFor the running program's own folder, this build's install layout and its trees.
std::vector<std::filesystem::path> DefaultAssetFolders();

}  // namespace engine
