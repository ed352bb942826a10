#include "engine/app/WindowMemory.h"

#include <algorithm>
#include <vector>

#include "engine/core/AtomicFile.h"
#include "engine/core/FileRead.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

std::vector<Rect> Screens() {
  std::vector<Rect> screens;
  const int count = SDL_GetNumVideoDisplays();
  for (int i = 0; i < count; ++i) {
    SDL_Rect r{};
    // The whole screen, panels included: a title bar just under a top panel still counts as shown.
    if (SDL_GetDisplayBounds(i, &r) == 0)
      screens.push_back(
          {static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.w), static_cast<float>(r.h)});
  }
  return screens;
}

}  // namespace

std::optional<WindowMemory::Recalled> WindowMemory::Recall() {
  if (file_.empty()) return std::nullopt;
  const FileReadResult read = ReadSmallFile(file_);
  if (read.status == FileReadResult::Status::Missing) return std::nullopt;
  if (read.status != FileReadResult::Status::Read) {
    Log::Warning("window: " + file_.string() + " ignored: " + read.reason + "; the window opens at its default size");
    return std::nullopt;
  }
  std::string problem;
  const auto placement = ParseWindowPlacement(read.text, problem);
  if (!placement) {
    Log::Warning("window: " + file_.string() + " is damaged (" + problem +
                 ") and was ignored; the window opens at its default size");
    return std::nullopt;
  }
  stored_ = read.text;
  windowed_ = *placement;
  const std::vector<Rect> screens = Screens();
  const bool shown = TopEdgeOnScreen(*placement, screens);
  if (!shown)
    Log::Info("window: the remembered position " + std::to_string(placement->x) + "," + std::to_string(placement->y) +
              " is on no screen now; the window opens centred");
  return Recalled{*placement, shown};
}

void WindowMemory::Follow(SDL_Window* window) {
  if (!window) return;
  const Uint32 flags = SDL_GetWindowFlags(window);
  if (flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) return;
  WindowPlacement p = windowed_.value_or(WindowPlacement{});
  SDL_GetWindowPosition(window, &p.x, &p.y);
  // A window manager puts a new window's frame, not its content, where it was asked to: the frame's
  // corner is what comes back, or the window would creep down by its title bar run after run.
  int top = 0, left = 0;
  if (SDL_GetWindowBordersSize(window, &top, &left, nullptr, nullptr) == 0) {
    p.x -= left;
    p.y -= top;
  }
  SDL_GetWindowSize(window, &p.width, &p.height);
  p.width = std::clamp(p.width, kMinWindowSide, kMaxWindowSide);
  p.height = std::clamp(p.height, kMinWindowSide, kMaxWindowSide);
  windowed_ = p;
}

void WindowMemory::Save(SDL_Window* window) {
  if (file_.empty() || !window) return;
  Follow(window);
  if (!windowed_) return;  // it never was an ordinary window: nothing worth keeping
  WindowPlacement p = *windowed_;
  p.fullscreen = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
  const std::string text = FormatWindowPlacement(p);
  if (text == stored_) return;
  if (const std::string error = WriteFileAtomically(file_, text); !error.empty()) {
    Log::Warning("window: cannot save the window's place: " + error);
    return;
  }
  stored_ = text;
}

}  // namespace engine
