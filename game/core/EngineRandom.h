// The engine's shared generator as the rules' random source, so that the game's cuts and piece
// counts come from the same sequence as every other draw of a run (seeded runs rely on it).
#pragma once

#include "engine/core/Random.h"
#include "game/rules/RandomSource.h"

namespace game {

class EngineRandom final : public RandomSource {
 public:
  int Range(int min, int max) override { return engine::Random::Range(min, max); }
};

}  // namespace game
