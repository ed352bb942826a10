// The versus scene: building "RobotScene" (an 8-piece round, three status rows, the intro) from
// the load request to its first drawn frame, and one drawn frame of a round while two status rows
// slide past each other and the warning flash pulses.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/FrameCost.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Resources.h"
#include "engine/testing/Harness.h"
#include "game/app/AppUtil.h"
#include "game/app/SceneNames.h"
#include "game/core/GameHelper.h"
#include "game/scenes/Scenes.h"
#include "game/versus/GameCountCtr.h"

namespace {

using engine::testing::Harness;
using game::AppUtil;

std::shared_ptr<game::PlayerData> Record(std::string name, std::string icon, int type, int level, int step) {
  auto record = std::make_shared<game::PlayerData>();
  record->name = std::move(name);
  record->icon = std::move(icon);
  record->type = type;
  record->level = level;
  record->step = step;
  return record;
}

// The participants as matchmaking leaves them; robot 1 already close to winning.
void FillStandings() {
  game::GameCountCtr& standings = game::GameCountCtr::Instance();
  standings.Reset();
  standings.players.push_back(Record("Me", "head3", AppUtil::PLAYER, 1, 0));
  standings.players.push_back(Record("Cytology", "head5", AppUtil::ROBOT1, 2, 4));
  standings.players.push_back(Record("Anemone", "head9", AppUtil::ROBOT2, 1, 3));
}

// Each round draws one of the 100 level pictures at random. Arg 1 loads them all beforehand, so
// that the figure compares with the solo scene's (whose picture is the same every time); arg 0
// leaves them to be decoded as the rounds draw them, as in a fresh run of the game.
void BM_RobotSceneLoadToFirstFrame(benchmark::State& state) {
  Harness harness(bench::GameOptions());
  if (!bench::HasRenderer(harness, state)) return;
  engine::Prefs::SetInt(AppUtil::GUIDE, 1);
  if (state.range(0) == 1)
    for (int n = 1; n <= 100; ++n) engine::Resources::LoadPicture("level/level" + std::to_string(n));
  for (auto _ : state) {
    FillStandings();
    game::GameHelper::Instance().Reset();
    engine::Scenes::Load(std::string(game::kRobotScene));
    bench::DrawFinishedFrame(harness);  // the load is carried out at the end of this frame
    bench::DrawFinishedFrame(harness);  // the scene's first frame: the round built, the robots started
  }
}
BENCHMARK(BM_RobotSceneLoadToFirstFrame)->Arg(0)->Arg(1)->Iterations(20)->Unit(benchmark::kMillisecond);

void BM_RaceFrameWithRowsMovingAndTheFlash(benchmark::State& state) {
  Harness harness(bench::GameOptions());
  if (!bench::HasRenderer(harness, state)) return;
  engine::Prefs::SetInt(AppUtil::GUIDE, 1);
  FillStandings();
  harness.LoadScene(std::string(game::kRobotScene));
  harness.Step(2.5);  // past the intro
  game::GameCountCtr& standings = game::GameCountCtr::Instance();
  // The robots hold still so that the match never ends during the run.
  standings.StopCoroutine(game::GameCountCtr::kRobot1Routine);
  standings.StopCoroutine(game::GameCountCtr::kRobot2Routine);
  standings.SortMe();
  int frame = 0;
  for (auto _ : state) {
    // Every quarter second the player passes robot 2 or falls back behind it: two rows slide.
    if (frame++ % 15 == 0) {
      standings.FindPlayerWithType(AppUtil::PLAYER)->step = (frame / 15) % 2 == 0 ? 8 : 0;
      standings.SortMe();
    }
    bench::DrawFinishedFrame(harness);
  }
  if (!standings.needFlash()) state.SkipWithError("the warning was not running");
}
BENCHMARK(BM_RaceFrameWithRowsMovingAndTheFlash)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
