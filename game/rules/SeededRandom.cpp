/*
 * Draws uniformly with both ends included, hence max - 1; an empty range leaves the generator
 * untouched.
 */
#include "game/rules/SeededRandom.h"

namespace game {

int SeededRandom::Range(int min, int max) {
  if (max <= min) return min;
  return std::uniform_int_distribution<int>(min, max - 1)(generator_);
}

}  // namespace game
