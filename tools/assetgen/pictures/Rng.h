// The generator's own random numbers: a small seeded generator (splitmix64), so that every picture
// comes out the same on every machine and run, whatever the standard library does.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace assetgen::pictures {

// A splitmix64 generator: tiny, fast and with well-spread output from any seed, including
// consecutive ones; draws are uniform floats, ranges, integers and picks from a list.
class Rng {
 public:
  explicit Rng(uint64_t seed) : state_(seed) {}

  uint64_t Next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // In [0, 1).
  float Uniform() { return static_cast<float>(Next() >> 40) / static_cast<float>(1ull << 24); }
  float Range(float lo, float hi) { return lo + (hi - lo) * Uniform(); }
  // In [lo, hi).
  int Int(int lo, int hi) { return hi <= lo ? lo : lo + static_cast<int>(Next() % static_cast<uint64_t>(hi - lo)); }
  bool Chance(float p) { return Uniform() < p; }
  template <class T>
  const T& Pick(const std::vector<T>& items) {
    return items[static_cast<size_t>(Int(0, static_cast<int>(items.size())))];
  }

 private:
  uint64_t state_;
};

}  // namespace assetgen::pictures
