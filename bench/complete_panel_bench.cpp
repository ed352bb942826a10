// The level-complete sequence: a 10-piece level solved, then every frame of the panel's timed
// sequence drawn (title, gold flight, stars, buttons fading in); reports the costliest frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "bench/FrameCost.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/Harness.h"
#include "game/app/AppUtil.h"
#include "game/core/GameHelper.h"
#include "game/core/SquareCtr.h"
#include "game/scenes/Scenes.h"
#include "game/solo/AutoPlayer.h"

namespace {

using engine::testing::Harness;
using Clock = std::chrono::steady_clock;

// Long enough for the three-star sequence with its buttons usable (2.5 s) and a little more.
constexpr double kSequenceSeconds = 2.8;

struct FrameCost {
  double wallMs;
  double cpuMs;  // the whole process's
};

FrameCost DrawFrameCost(Harness& harness) {
  const auto start = Clock::now();
  const double cpuStart = bench::ProcessCpuSeconds();
  bench::DrawFinishedFrame(harness);
  return {std::chrono::duration<double, std::milli>(Clock::now() - start).count(),
          (bench::ProcessCpuSeconds() - cpuStart) * 1000};
}

void BM_LevelCompleteSequenceCostliestFrame(benchmark::State& state) {
  Harness harness(bench::GameOptions());
  if (!bench::HasRenderer(harness, state)) return;
  double worst = 0, total = 0, worstCpu = 0, totalCpu = 0, frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    engine::Prefs::SetInt(game::AppUtil::GUIDE, 1);
    engine::Prefs::SetInt(game::AppUtil::Level, 150);  // 9 or 10 pieces
    game::GameHelper::Instance().Reset();
    harness.LoadScene(std::string(game::kGameScene));
    DrawFrameCost(harness);
    // Every piece into its own place, as a dropped piece would go; the last one solves the level.
    while (game::SquareCtr* piece = game::AutoPlayer::NextPiece()) game::GameHelper::Instance().HelpSquare(*piece);
    state.ResumeTiming();
    for (double t = 0; t < kSequenceSeconds; t += engine::Application::kFrameSeconds) {
      const FrameCost cost = DrawFrameCost(harness);
      worst = std::max(worst, cost.wallMs);
      total += cost.wallMs;
      worstCpu = std::max(worstCpu, cost.cpuMs);
      totalCpu += cost.cpuMs;
      ++frames;
    }
  }
  state.counters["costliest_frame_ms"] = benchmark::Counter(worst);
  state.counters["mean_frame_ms"] = benchmark::Counter(frames > 0 ? total / frames : 0);
  state.counters["costliest_frame_cpu_ms"] = benchmark::Counter(worstCpu);
  state.counters["mean_frame_cpu_ms"] = benchmark::Counter(frames > 0 ? totalCpu / frames : 0);
}
BENCHMARK(BM_LevelCompleteSequenceCostliestFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
