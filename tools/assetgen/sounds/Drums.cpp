/*
 * Builds each hit sample by sample as a source times a level, where the level is a short rise, an
 * exponential decay and a release timed to reach zero at the sound's end.
 */
#include "tools/assetgen/sounds/Drums.h"

#include "tools/assetgen/sounds/Biquad.h"
#include "tools/assetgen/sounds/Envelope.h"
#include "tools/assetgen/sounds/Noise.h"
#include "tools/assetgen/sounds/Wavetable.h"

namespace assetgen::sound {

Samples Kick() {
  constexpr double kSeconds = 0.42;
  Samples out(SampleCount(kSeconds), 0.0f);
  Phase phase;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = SecondsAt(i);
    // Falls from 120 Hz at t = 0 to about 77 Hz after 0.03 s, then settles towards 52.
    const double hz = 52 + 68 * Decay(t, 0.03);
    const double level = Rise(t, 0.003) * Decay(t, 0.12) * Release(t, 0.3, kSeconds - 0.3);
    out[i] = static_cast<float>(level * Sine(phase.Advance(hz)));
  }
  return out;
}

Samples Shaker(uint32_t seed) {
  constexpr double kSeconds = 0.12;
  Samples out(SampleCount(kSeconds), 0.0f);
  Noise noise(seed);
  Biquad band;
  band.SetBandPass(7200, 0.9);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = SecondsAt(i);
    const double level = Rise(t, 0.007) * Decay(t, 0.028) * Release(t, 0.09, kSeconds - 0.09);
    out[i] = static_cast<float>(level) * band.Process(noise.Next());
  }
  return out;
}

}  // namespace assetgen::sound
