// A random source of its own for programs that run the rules without the engine: the engine's
// generator and draw, so that the same seed gives the same numbers and the same cuts.
#pragma once

#include <cstdint>
#include <random>

#include "game/rules/RandomSource.h"

namespace game {

class SeededRandom final : public RandomSource {
 public:
  explicit SeededRandom(uint64_t seed) : generator_(seed) {}
  int Range(int min, int max) override;

 private:
  std::mt19937_64 generator_;
};

}  // namespace game
