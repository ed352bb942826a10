// The desktop window's remembered place: recalls what the last run left in window.json, follows
// the window while it runs, and writes it back (atomically, only when it changed).
#pragma once

#include <SDL_video.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/app/WindowPlacement.h"

namespace engine {

class WindowMemory {
 public:
  // file: the window.json of the data folder; empty: nothing is recalled nor written.
  explicit WindowMemory(std::filesystem::path file) : file_(std::move(file)) {}

  struct Recalled {
    WindowPlacement placement;
    bool positionShown = false;  // false: no screen shows that place any more; open centred
  };
  // What the last run left; none without a file, or with a damaged one (said in one log line).
  // Needs SDL's video, to know the screens.
  std::optional<Recalled> Recall();
  // Notes the window's place and size while it is an ordinary window (not full screen, maximised
  // or minimised), so that leaving full screen, or quitting from it, keeps the windowed ones.
  void Follow(SDL_Window* window);
  // Writes the file when what it would hold changed since it was read or written.
  void Save(SDL_Window* window);

 private:
  std::filesystem::path file_;
  std::optional<WindowPlacement> windowed_;
  std::string stored_;  // the file's content as last read or written
};

}  // namespace engine
