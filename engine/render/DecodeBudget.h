// Responsible for bounding the work of decoding a picture from outside the game: a stop request,
// checked between rows and scans, and a most amount of work counted in pixels decoded over all of
// the file's scans or passes. A decode over its budget gives up as it does on a damaged file.
#pragma once

#include <cstdint>

#include "engine/core/StopToken.h"

namespace engine {

struct DecodeBudget {
  engine::StopToken stop;
  std::int64_t mostWork = 0;  // pixels x scans (JPEG) or passes (PNG)
  int mostScans = 0;          // a JPEG's scans
  bool stopped = false;       // set when the decode gave up because a stop was asked for

  // False when the decode must give up: asked to stop (stopped is set) or over the budget.
  bool Allows(std::int64_t pixels, int scansOrPasses) {
    if (stop.stop_requested()) {
      stopped = true;
      return false;
    }
    return (mostScans <= 0 || scansOrPasses <= mostScans) && (mostWork <= 0 || pixels * scansOrPasses <= mostWork);
  }
};

}  // namespace engine
