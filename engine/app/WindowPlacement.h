// Where the desktop window stood and how large it was, as kept in the data folder's window.json
// between runs: read back strictly (a damaged file is refused whole) and checked against the screens.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

struct WindowPlacement {
  int x = 0, y = 0;               // the window's outer top-left corner (its frame's), in desktop coordinates
  int width = 450, height = 800;  // the window's size when not full screen
  bool fullscreen = false;
  friend bool operator==(const WindowPlacement&, const WindowPlacement&) = default;
};

// The same bounds as --window's, so a file cannot ask for what the command line refuses.
inline constexpr int kMinWindowSide = 100;
inline constexpr int kMaxWindowSide = 16384;

// {"x":…,"y":…,"width":…,"height":…,"fullscreen":…}, every key required; problem says why not.
std::optional<WindowPlacement> ParseWindowPlacement(std::string_view json, std::string& problem);
std::string FormatWindowPlacement(const WindowPlacement& placement);

// Whether enough of the window's top edge (where its title bar is) lies on one of the screens
// (pixel rectangles, top-left origin) for the player to see it and drag it back.
bool TopEdgeOnScreen(const WindowPlacement& placement, std::span<const Rect> screens);

}  // namespace engine
