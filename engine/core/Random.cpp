#include "engine/core/Random.h"

#include "engine/core/Engine.h"

namespace engine {

RandomGenerator::RandomGenerator(std::optional<uint64_t> seed) {
  if (seed) {
    engine_.seed(*seed);
  } else {
    std::random_device device;
    engine_.seed((static_cast<uint64_t>(device()) << 32) ^ device());
  }
}

int RandomGenerator::Range(int min, int max) {
  if (max <= min) return min;
  return std::uniform_int_distribution<int>(min, max - 1)(engine_);
}

float RandomGenerator::Range(float min, float max) {
  if (max <= min) return min;
  // Closed interval: the upper bound itself can come out, as callers of a float range expect.
  const double u = std::generate_canonical<double, 53>(engine_);
  const float v = static_cast<float>(min + (max - min) * u);
  return v > max ? max : v;
}

namespace Random {
int Range(int min, int max) { return Engine::Get().random().Range(min, max); }
float Range(float min, float max) { return Engine::Get().random().Range(min, max); }
float Value() { return Engine::Get().random().Value(); }
}  // namespace Random

}  // namespace engine
