#pragma once

#include <cstdint>

namespace assetgen::sound {

// White noise and small variations from a fixed seed (xorshift32), so every build writes the
// same samples: no clock, no device entropy.
class Noise {
 public:
  explicit Noise(uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
  // Uniform in [-1, 1).
  float Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_ >> 8) / 8388608.0f - 1.0f;
  }

 private:
  uint32_t state_;
};

}  // namespace assetgen::sound
