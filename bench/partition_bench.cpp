// The cut of the full 5 x 8 solo board into 10 pieces, the largest count a solo level asks for,
// from a seeded generator so every run measures the same sequence of cuts.
#include <benchmark/benchmark.h>

#include "game/rules/LevelPartition.h"
#include "game/rules/SeededRandom.h"

namespace {

void BM_SplitFullBoardIntoTen(benchmark::State& state) {
  game::SeededRandom random(1);
  const game::Grid board(5, 8, 1);
  for (auto _ : state) benchmark::DoNotOptimize(game::LevelPartition::splitDatas(board, 10, random));
}
BENCHMARK(BM_SplitFullBoardIntoTen)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
