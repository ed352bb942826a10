// The home screen: "HomeScene" from its load request to its first drawn frame, and one drawn
// frame while the picture-pack list scrolls under a dragging pointer.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/FrameCost.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/Harness.h"
#include "game/app/AppUtil.h"
#include "game/scenes/Scenes.h"

namespace {

using engine::testing::Harness;

// A returning player: the tutorial done and today's reward claimed, so no panel covers the list.
void PrepareReturningPlayer() {
  engine::Prefs::SetInt(game::AppUtil::GUIDE, 1);
  engine::Prefs::SetInt(game::AppUtil::Level, 12);
  engine::Prefs::SetString(game::AppUtil::DailyDate, game::AppUtil::Today());
}

void BM_HomeSceneLoadToFirstFrame(benchmark::State& state) {
  Harness harness(bench::GameOptions());
  if (!bench::HasRenderer(harness, state)) return;
  PrepareReturningPlayer();
  const bench::ProcessCpuMeter cpu(state);
  for (auto _ : state) {
    engine::Scenes::Load(std::string(game::kHomeScene));
    bench::DrawFinishedFrame(harness);  // the load is carried out at the end of this frame
    bench::DrawFinishedFrame(harness);  // the scene's first frame
  }
}
BENCHMARK(BM_HomeSceneLoadToFirstFrame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

void BM_HomeFrameWhileThePackListScrolls(benchmark::State& state) {
  Harness harness(bench::GameOptions());
  if (!bench::HasRenderer(harness, state)) return;
  PrepareReturningPlayer();
  harness.LoadScene(std::string(game::kHomeScene));
  bench::DrawFinishedFrame(harness);
  const engine::GameObject* list = harness.Find("PackList");
  if (!list) {
    state.SkipWithError("no pack list");
    return;
  }
  const engine::Vec3 centre = list->position();
  engine::Vec2 pointer{centre.x, centre.y};
  harness.PointerDown(pointer);
  bench::DrawFinishedFrame(harness);
  float direction = 1;
  const bench::ProcessCpuMeter cpu(state);
  for (auto _ : state) {
    // Up and down within the list, so the content keeps moving and tiles cross the clip edge.
    pointer.y += direction * 9;
    if (pointer.y > centre.y + 200 || pointer.y < centre.y - 200) direction = -direction;
    harness.PointerMove(pointer);
    bench::DrawFinishedFrame(harness);
  }
}
BENCHMARK(BM_HomeFrameWhileThePackListScrolls)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
