// Performs a score into the finished stereo music loop: every part played note by note onto a
// loop bus, reverb over the whole, DC removed, peak at kMusicPeakDbfs.
#pragma once

#include "tools/assetgen/sounds/MusicScore.h"
#include "tools/assetgen/sounds/Signal.h"

namespace assetgen::sound {

inline constexpr double kMusicPeakDbfs = -6;

struct StereoSamples {
  Samples left, right;
};

// Exactly score.bars bars long; played over and over it has no seam.
StereoSamples PerformLoop(const Score& score);

}  // namespace assetgen::sound
