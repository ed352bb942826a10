/*
 * Turns the program's folder, as SDL reports it, into an ordered list of asset folders. Assets
 * beside the program are checked first, then the install layout through PrefixOf, then the build
 * trees. Only the first check touches the disk, so a returned folder may not exist.
 */
#include "engine/app/AssetFolders.h"

#include <SDL.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <system_error>

namespace engine {
namespace {

namespace fs = std::filesystem;

// The prefix whose binDir the folder is (/usr for /usr/bin), if it is one.
std::optional<fs::path> PrefixOf(const fs::path& folder, const fs::path& binDir) {
  const auto depth = std::distance(binDir.begin(), binDir.end());
  if (depth == 0 || std::distance(folder.begin(), folder.end()) <= depth) return std::nullopt;
  fs::path prefix;
  auto part = folder.begin();
  // For /usr/games and games, 3 parts less 1 keeps "/" and "usr"; part then stands at "games" for
  // the comparison.
  for (auto kept = std::distance(folder.begin(), folder.end()) - depth; kept > 0; --kept) prefix /= *part++;
  if (!std::equal(part, folder.end(), binDir.begin(), binDir.end())) return std::nullopt;
  return prefix;
}

}  // namespace

std::vector<fs::path> AssetFoldersFor(const fs::path& programFolder, const InstallLayout& layout,
                                      const std::vector<fs::path>& buildTrees) {
  fs::path folder = programFolder.lexically_normal();
  // A trailing slash would count as an empty last part and spoil PrefixOf's match.
  if (!folder.has_filename()) folder = folder.parent_path();  // SDL ends the folder with a '/'
  std::vector<fs::path> folders;
  std::error_code ec;
  if (!folder.empty() && fs::is_directory(folder / "assets", ec)) {
    folders.push_back(folder / "assets");
  } else if (!folder.empty()) {
    if (const auto prefix = PrefixOf(folder, layout.binDir)) return {*prefix / layout.assetDir};
  }
  // Duplicates are found by spelling alone; the first one keeps its place.
  for (const auto& tree : buildTrees)
    if (std::find(folders.begin(), folders.end(), tree) == folders.end()) folders.push_back(tree);
  return folders;
}

std::vector<fs::path> DefaultAssetFolders() {
  fs::path programFolder;
  // On null the folder stays empty, which leaves just the build trees.
  if (char* base = SDL_GetBasePath()) {
    programFolder = base;
    SDL_free(base);
  }
  return AssetFoldersFor(programFolder, {QUILVANE_INSTALL_GAMEDIR, QUILVANE_INSTALL_ASSETDIR},
                         {QUILVANE_ASSET_BUILD_DIR, QUILVANE_ASSET_SOURCE_DIR});
}

}  // namespace engine
