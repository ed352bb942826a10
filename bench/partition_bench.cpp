// The cut of the full 5 x 8 solo board into 10 pieces, the largest count a solo level asks for,
// on a seeded engine so every run measures the same sequence of cuts.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "game/core/LevelPartition.h"

namespace {

void BM_SplitFullBoardIntoTen(benchmark::State& state) {
  engine::VirtualClock clock;
  engine::EngineConfig config;
  config.seed = 1;
  config.headless = true;
  engine::Engine engine(config, clock);  // settings stay in memory: no data folder
  const game::Grid board(5, 8, 1);
  for (auto _ : state) benchmark::DoNotOptimize(game::LevelPartition::splitDatas(board, 10));
}
BENCHMARK(BM_SplitFullBoardIntoTen)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
