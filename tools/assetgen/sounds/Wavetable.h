// Wavetable oscillators: one cycle of a waveform in a table, so a voice with several partials
// costs one lookup per sample, and the running phase that reads it.
#pragma once

#include <algorithm>
#include <array>
#include <span>

#include "tools/assetgen/sounds/Signal.h"

namespace assetgen::sound {

// The fractional part in [0, 1], without a call into the maths library (std::floor is one on
// plain x86-64, and this runs for every sample of every partial).
inline double Fraction(double x) {
  const double f = x - static_cast<double>(static_cast<long long>(x));
  return f < 0 ? f + 1 : f;
}

// One cycle built from harmonic amplitudes (entry k is harmonic k + 1), read with linear
// interpolation. Callers keep (highest harmonic x pitch) below half the sample rate.
class Wavetable {
 public:
  explicit Wavetable(std::span<const double> harmonicAmplitudes);
  // The waveform at `cycles` (any real number; only its fractional part matters).
  float At(double cycles) const {
    const double position = Fraction(cycles) * kSize;
    const int index = std::min(static_cast<int>(position), kSize - 1);
    const float fraction = static_cast<float>(position - index);
    return values_[index] + fraction * (values_[index + 1] - values_[index]);
  }

 private:
  static constexpr int kSize = 4096;
  std::array<float, kSize + 1> values_{};
};

// The pure sine, shared by every voice; inline, since voices read it for every sample.
inline const Wavetable& SineTable() {
  static constexpr double kFundamental[] = {1.0};
  static const Wavetable table(kFundamental);
  return table;
}
inline float Sine(double cycles) { return SineTable().At(cycles); }

// A running phase in cycles that follows a changing frequency without jumps.
// Advance returns the phase for this sample and steps on by `hz`.
class Phase {
 public:
  explicit Phase(double startCycles = 0) : cycles_(startCycles) {}
  double Advance(double hz) {
    const double now = cycles_;
    cycles_ += hz * kSampleSeconds;
    if (cycles_ >= 1) cycles_ = Fraction(cycles_);
    return now;
  }

 private:
  double cycles_;
};

}  // namespace assetgen::sound
