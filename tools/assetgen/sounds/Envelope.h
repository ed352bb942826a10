// Envelope shapes over a note's time t in seconds. All are continuous and start from or end at
// zero smoothly, so a note never begins or stops with a click.
#pragma once

#include <cmath>

#include "tools/assetgen/sounds/Signal.h"
#include "tools/assetgen/sounds/Wavetable.h"

namespace assetgen::sound {

// 0 at t = 0, rising on a half cosine to 1 at t = seconds, then 1.
inline double Rise(double t, double seconds) {
  if (t <= 0) return 0;
  if (t >= seconds) return 1;
  // 0.5 - 0.5 cos(pi x) is sin^2(pi x / 2): a quarter cycle of the shared sine table.
  const double s = Sine(0.25 * t / seconds);
  return s * s;
}

// 1 until `from`, then falling on a half cosine to 0 over `seconds`, then 0.
inline double Release(double t, double from, double seconds) { return 1 - Rise(t - from, seconds); }

// e^(-t / tau): the natural decay of a struck or plucked body.
inline double Decay(double t, double tau) { return std::exp(-t / tau); }

// Decay(t, tau) sample after sample, by one multiplication each instead of a call to exp: the
// inner loops of the voices run it for every sample of every note.
class DecayCurve {
 public:
  explicit DecayCurve(double tau) : step_(std::exp(-kSampleSeconds / tau)) {}
  // 1 for the first sample, then e^(-1 / (tau x rate)) less each time.
  double Next() {
    const double now = level_;
    level_ *= step_;
    return now;
  }

 private:
  double level_ = 1;
  double step_;
};

}  // namespace assetgen::sound
