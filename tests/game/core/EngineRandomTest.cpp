#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Random.h"
#include "engine/testing/EngineFixture.h"
#include "game/core/EngineRandom.h"
#include "game/rules/SeededRandom.h"

namespace game {
namespace {

// The rules' own generator gives what the engine's gives for the same seed, so a program without
// the engine cuts the same boards as a seeded game.
TEST(EngineRandomTest, TheRulesGeneratorDrawsTheEnginesSequence) {
  for (const uint64_t seed : {0ull, 1ull, 5ull, 0x9e3779b97f4a7c15ull}) {
    engine::RandomGenerator engineDraws(seed);
    SeededRandom rulesDraws(seed);
    for (int k = 0; k < 200; ++k) {
      const int min = k % 7 - 3;
      const int max = min + k % 13;
      ASSERT_EQ(rulesDraws.Range(min, max), engineDraws.Range(min, max)) << "seed " << seed << " draw " << k;
    }
  }
}

class EngineRandomFixture : public engine::testing::EngineFixture {};

TEST_F(EngineRandomFixture, TheGameDrawsFromTheEnginesSharedGenerator) {
  engine->random().Seed(42);
  EngineRandom game;
  std::vector<int> drawn;
  for (int k = 0; k < 50; ++k) drawn.push_back(game.Range(0, 1000));
  engine->random().Seed(42);
  for (int k = 0; k < 50; ++k) EXPECT_EQ(engine::Random::Range(0, 1000), drawn[static_cast<size_t>(k)]);
}

}  // namespace
}  // namespace game
