// The game sent to the background and brought back, played through the real scenes: a versus
// round stands still while paused (robots, the round intro, the music), and so does the
// level-complete panel's gold flight, which pays once, on time, after the return.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "game/app/App.h"
#include "game/app/AppUtil.h"
#include "game/app/SceneNames.h"
#include "game/core/GameHelper.h"
#include "game/scenes/Scenes.h"
#include "game/solo/CompleteCtr.h"
#include "game/versus/GameCountCtr.h"
#include "tests/game/play/SoloBot.h"
#include "tests/game/play/VersusMatch.h"

namespace game {
namespace {

using engine::testing::Harness;

// Counts ten steps for each level a robot has finished plus its steps in the current one, so level
// 2, step 3 gives 10 * (2 - 1) + 3 = 13. The player's own record is left out, and 0 means every
// robot is still at the start of level 1.
int RobotSteps() {
  int steps = 0;
  for (const auto& record : GameCountCtr::Instance().players)
    if (record->type != AppUtil::PLAYER) steps += 10 * (record->level - 1) + record->step;
  return steps;
}

engine::AudioSource& Music() { return *App::Instance().GetComponent<engine::AudioSource>(); }

using PauseVersusPlayTest = VersusMatch;

TEST_F(PauseVersusPlayTest, APausedRoundStandsStillRobotsIntroAndMusicAndGoesOnWhereItStoodOnResuming) {
  StartMatch();
  // Gets the banner under way: the checks below need it caught mid-slide, with some of its way
  // still to go.
  harness.Step(0.25);
  engine::GameObject* banner = harness.Find("UI/PanelReady/go");
  ASSERT_NE(banner, nullptr);
  const engine::Vec3 bannerAt = banner->position();
  ASSERT_TRUE(Music().isPlaying());
  // No frame runs between this write and the pause, so a flush made by a frame cannot explain the
  // value found on disk.
  engine::Prefs::SetInt("PausedProbe", 1);

  harness.app().SetPaused(true);
  EXPECT_TRUE(Music().isPaused()) << "the music waits with the game";
  std::ifstream settings(harness.dataDir() / "settings.json");
  ASSERT_TRUE(settings);
  EXPECT_EQ(nlohmann::json::parse(settings).value("PausedProbe", 0), 1) << "flushed on the way out";
  const double pausedAt = harness.engine().time().time();
  // With at most 19 seconds between steps, a robot that kept running would make at least three in
  // this minute.
  harness.Step(60);  // a minute of the clock: robots step every 5 to 19 seconds of game time
  EXPECT_EQ(RobotSteps(), 0) << "no robot moved";
  EXPECT_EQ(banner->position(), bannerAt) << "the intro's banner stopped mid-slide";
  EXPECT_TRUE(harness.Find("UI/PanelReady")->activeSelf());
  EXPECT_EQ(harness.engine().time().time(), pausedAt);

  harness.app().SetPaused(false);
  harness.Frame();
  EXPECT_TRUE(Music().isPlaying()) << "back on the first frame after resuming";
  EXPECT_NE(banner->position(), bannerAt) << "the slide goes on";
  // The intro has had 0.25 s before the pause, then one frame and 2.1 s after it: just over 2.35 s
  // of play, past its 2.25. The paused minute does not count.
  harness.Step(2.1);
  EXPECT_FALSE(harness.Find("UI/PanelReady")->activeSelf()) << "the intro ends 2.25 s of play after it began";
  // The limit of 20 seconds is longer than the longest wait of 19 between two robot steps.
  EXPECT_TRUE(harness.StepUntil([] { return RobotSteps() > 0; }, 20)) << "the robots play on";
}

Harness::Options GameOptions() {
  Harness::Options options;
  options.registerScenes = RegisterScenes;
  return options;
}

TEST(PauseCompletePlayTest, TheGoldInFlightWaitsOutThePauseAndIsPaidOnceOnTime) {
  Harness harness(GameOptions());
  SoloBot bot(harness);
  // Set before the scene loads, because without it the tutorial opens instead of a normal level.
  engine::Prefs::SetInt(AppUtil::GUIDE, 1);
  GameHelper::Instance().Reset();
  harness.LoadScene(std::string(kGameScene));
  harness.Frame();
  bot.SolveLevel();
  const double solvedAt = harness.engine().time().time() - engine::Application::kFrameSeconds;
  // Measures in engine time, which stands still during the pause, so kGoldFlightAt and kPayAt keep
  // their meaning however long the game was away.
  const auto sinceSolved = [&] { return harness.engine().time().time() - solvedAt; };
  while (sinceSolved() < CompleteCtr::kGoldFlightAt + 0.2) harness.Frame();
  engine::GameObject* gold = harness.Find("UI/PanelComplete/Body/gold");
  ASSERT_NE(gold, nullptr);
  const engine::Vec3 goldAt = gold->position();

  harness.app().SetPaused(true);
  harness.Step(30);
  EXPECT_EQ(gold->position(), goldAt) << "the flight stopped where it was";
  EXPECT_EQ(AppUtil::GetSaveGold(), 0) << "not paid while away";

  // The loops below wait for engine time to advance, so they can end only once the pause is
  // lifted.
  harness.app().SetPaused(false);
  while (sinceSolved() < CompleteCtr::kPayAt - 0.03) harness.Frame();
  EXPECT_EQ(AppUtil::GetSaveGold(), 0) << "the pause did not bring the payment forward";
  while (sinceSolved() < CompleteCtr::kPayAt + 0.03) harness.Frame();
  EXPECT_EQ(AppUtil::GetSaveGold(), AppUtil::CompleteSuccess);
  // Leaves time for a second payment to show up; it would raise the balance above one
  // CompleteSuccess.
  harness.Step(3);
  EXPECT_EQ(AppUtil::GetSaveGold(), AppUtil::CompleteSuccess) << "paid once";
}

}  // namespace
}  // namespace game
