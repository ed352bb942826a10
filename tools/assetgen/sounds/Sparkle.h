// Sparkle: a scatter of tiny, very high pings over a stretch of time, the glitter on top of
// rewards. Times, pitches and levels come from a seed, so the scatter is the same every build.
#pragma once

#include <cstdint>

#include "tools/assetgen/sounds/Signal.h"

namespace assetgen::sound {

struct SparkleSpread {
  double fromSeconds, toSeconds;
  int pings;
  double level;  // of the first ping; later ones fade towards a third of it
  uint32_t seed;
};

void AddSparkle(Samples& out, const SparkleSpread& spread);

}  // namespace assetgen::sound
