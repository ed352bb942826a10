// Level and edge treatment of finished sounds: peak measurement, scaling to a target peak, DC
// removal and the short fades that keep the first and last samples at zero.
#pragma once

#include "tools/assetgen/sounds/Signal.h"

namespace assetgen::sound {

float Peak(const Samples& samples);
inline float DecibelsToGain(double dbfs) { return static_cast<float>(std::pow(10.0, dbfs / 20.0)); }
void Scale(Samples& samples, float gain);
// Half-cosine fades over the first and last `seconds`.
void FadeEdges(Samples& samples, double fadeInSeconds, double fadeOutSeconds);

// A one-shot effect ready to write: DC blocked (a 20 Hz high pass), edges faded, peak at `peakDbfs`.
void FinishEffect(Samples& samples, double peakDbfs);

// Subtracts the mean: on a loop that takes out DC exactly and leaves the join untouched.
void RemoveLoopDc(Samples& samples);

}  // namespace assetgen::sound
