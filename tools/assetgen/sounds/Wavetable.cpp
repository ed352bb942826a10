/*
 * Sums the harmonics' sines at each step; the extra entry at kSize closes the cycle, so
 * interpolating from the last step needs no wrap.
 */
#include "tools/assetgen/sounds/Wavetable.h"

#include <numbers>

namespace assetgen::sound {

Wavetable::Wavetable(std::span<const double> harmonicAmplitudes) {
  for (int i = 0; i <= kSize; ++i) {
    const double angle = 2 * std::numbers::pi * i / kSize;
    double value = 0;
    for (size_t k = 0; k < harmonicAmplitudes.size(); ++k)
      value += harmonicAmplitudes[k] * std::sin(static_cast<double>(k + 1) * angle);
    values_[i] = static_cast<float>(value);
  }
}

}  // namespace assetgen::sound
