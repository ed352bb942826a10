/*
 * Brings finished sounds to their final level and clears offset and edge clicks, working in place
 * on the caller's samples. One-shots are filtered and faded; loops lose just their mean, since a
 * fade would leave a dip at the join.
 */
#include "tools/assetgen/sounds/Levels.h"

#include <algorithm>
#include <numeric>

#include "tools/assetgen/sounds/Biquad.h"
#include "tools/assetgen/sounds/Envelope.h"

namespace assetgen::sound {

float Peak(const Samples& samples) {
  float peak = 0;
  for (float s : samples) peak = std::max(peak, std::abs(s));
  return peak;
}

void Scale(Samples& samples, float gain) {
  for (float& s : samples) s *= gain;
}

void FadeEdges(Samples& samples, double fadeInSeconds, double fadeOutSeconds) {
  // Clamped to the sound's length; in a very short sound the two fades overlap and multiply.
  const size_t in = std::min(SampleCount(fadeInSeconds), samples.size());
  const size_t out = std::min(SampleCount(fadeOutSeconds), samples.size());
  for (size_t i = 0; i < in; ++i) samples[i] *= static_cast<float>(Rise(SecondsAt(i), fadeInSeconds));
  // Counted from the far end so the very last sample lands on zero.
  for (size_t i = 0; i < out; ++i)
    samples[samples.size() - 1 - i] *= static_cast<float>(Rise(SecondsAt(i), fadeOutSeconds));
}

// The filter can move the edges off zero and the fades can lower the peak, so scaling comes last.
void FinishEffect(Samples& samples, double peakDbfs) {
  Biquad dcBlock;
  dcBlock.SetHighPass(20, 0.7071);
  for (float& s : samples) s = dcBlock.Process(s);
  FadeEdges(samples, 0.002, 0.012);
  const float peak = Peak(samples);
  // Silence stays as it is, avoiding a division by zero.
  if (peak > 0) Scale(samples, DecibelsToGain(peakDbfs) / peak);
}

void RemoveLoopDc(Samples& samples) {
  if (samples.empty()) return;
  const double mean = std::accumulate(samples.begin(), samples.end(), 0.0) / static_cast<double>(samples.size());
  for (float& s : samples) s -= static_cast<float>(mean);
}

}  // namespace assetgen::sound
