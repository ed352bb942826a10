/*
 * Checks an install in stages, asset folders first, then fonts, then pictures, and describes the
 * first failure in words. The order matters: with no folder at all, the later stages would blame a
 * font or a picture for it.
 */
#include "game/app/InstallCheck.h"

#include <filesystem>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/render/ResourceCache.h"

namespace game {
namespace {

// Art on the first screen and on every level: without it the game is a blank or white screen.
constexpr std::string_view kUiArt[] = {"ui/background_home", "ui/background_game", "ui/board_frame", "ui/cell",
                                       "ui/btn_play",        "ui/btn_close",       "ui/button_green"};

// With folders a and b and "fonts" below, the text is "a/fonts, b/fonts". An empty below keeps
// each folder as configured, since joining an empty path would add a trailing separator.
std::string Folders(const engine::Engine& engine, std::string_view below) {
  std::string list;
  for (const auto& dir : engine.config().assetDirs)
    list += (list.empty() ? "" : ", ") + (below.empty() ? dir : dir / below).string();
  return list.empty() ? "no asset folder at all" : list;
}

}  // namespace

std::string InstallCheck::FindMissing(engine::Engine& engine) {
  bool anyFolder = false;
  for (const auto& dir : engine.config().assetDirs) {
    std::error_code ec;
    // The error code overload doesn't throw, so an unreadable path counts as no folder; one real
    // folder is enough.
    anyFolder = anyFolder || std::filesystem::is_directory(dir, ec);
  }
  if (!anyFolder) return "the asset folder (looked for " + Folders(engine, "") + ")";

  auto& resources = engine.Service<engine::ResourceCache>();
  for (const bool bold : {false, true})
    if (!resources.LoadFont(16, bold))
      return std::string("the font ") + (bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf") + " (looked in " +
             Folders(engine, "fonts") + " and the system's fonts)";
  for (std::string_view art : kUiArt)
    if (!resources.Locate(art))
      return "the UI art " + std::string(art) + ".svg (looked in " + Folders(engine, "") + ")";
  return {};
}

}  // namespace game
