// The engine's shared random generator. Unseeded (different every run) unless a seed is given.
#pragma once

#include <cstdint>
#include <optional>
#include <random>

namespace engine {

class RandomGenerator {
 public:
  explicit RandomGenerator(std::optional<uint64_t> seed = std::nullopt);
  void Seed(uint64_t seed) { engine_.seed(seed); }
  // An integer from min up to but not including max; min when max <= min.
  int Range(int min, int max);
  // A float from min to max inclusive.
  float Range(float min, float max);
  float Value() { return Range(0.f, 1.f); }

 private:
  std::mt19937_64 engine_;
};

namespace Random {
int Range(int min, int max);
float Range(float min, float max);
float Value();
}  // namespace Random

}  // namespace engine
