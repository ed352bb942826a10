// Wall-clock time spent on a piece of work, for the budgets of work done a few milliseconds at a
// time (a page's stepped start, art made ahead): the performance counter's, which the engine's
// own clock (virtual in tests) does not follow.
#pragma once

#include <SDL_timer.h>

namespace engine {

class Stopwatch {
 public:
  Stopwatch() : start_(SDL_GetPerformanceCounter()) {}
  double seconds() const {
    return static_cast<double>(SDL_GetPerformanceCounter() - start_) /
           static_cast<double>(SDL_GetPerformanceFrequency());
  }

 private:
  Uint64 start_;
};

}  // namespace engine
