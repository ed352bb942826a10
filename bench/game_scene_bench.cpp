// The solo level scene: building "GameScene" (10 pieces) from the load request to its first drawn
// frame, and one drawn frame while a piece is being dragged over the board.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/FrameCost.h"
#include "engine/core/GameObject.h"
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

// Level 150 and above draws 9 or 10 pieces, the largest levels the game builds.
void PrepareTenPieceLevel() {
  engine::Prefs::SetInt(game::AppUtil::GUIDE, 1);
  engine::Prefs::SetInt(game::AppUtil::Level, 150);
}

void BM_GameSceneLoadToFirstFrame(benchmark::State& state) {
  Harness harness(bench::GameOptions());
  if (!bench::HasRenderer(harness, state)) return;
  PrepareTenPieceLevel();
  double pieces = 0;
  const bench::ProcessCpuMeter cpu(state);
  for (auto _ : state) {
    game::GameHelper::Instance().Reset();
    engine::Scenes::Load(std::string(game::kGameScene));
    bench::DrawFinishedFrame(harness);  // the load is carried out at the end of this frame
    bench::DrawFinishedFrame(harness);  // the scene's first frame: starts, the board and the tray built
    pieces += game::GameHelper::Instance().board.PieceCount();
  }
  state.counters["pieces"] = benchmark::Counter(pieces, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_GameSceneLoadToFirstFrame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

void BM_FrameWhileDragging(benchmark::State& state) {
  Harness harness(bench::GameOptions());
  if (!bench::HasRenderer(harness, state)) return;
  PrepareTenPieceLevel();
  harness.LoadScene(std::string(game::kGameScene));
  bench::DrawFinishedFrame(harness);
  game::SquareCtr* piece = game::AutoPlayer::NextPiece();
  if (!piece) {
    state.SkipWithError("no piece in the tray");
    return;
  }
  const engine::Vec3 at = piece->FirstBlock->position();
  engine::Vec2 pointer{at.x, at.y};
  harness.PointerDown(pointer);
  bench::DrawFinishedFrame(harness);
  float direction = 1;
  const bench::ProcessCpuMeter cpu(state);
  for (auto _ : state) {
    // Back and forth over the board, so the landing preview keeps changing.
    pointer.x += direction * 7;
    // Turned only when heading outwards: a piece that starts beyond an edge would otherwise
    // jitter within the drag threshold and never be dragged at all.
    if ((pointer.x > 250 && direction > 0) || (pointer.x < -250 && direction < 0)) direction = -direction;
    harness.PointerMove(pointer);
    bench::DrawFinishedFrame(harness);
  }
}
BENCHMARK(BM_FrameWhileDragging)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
