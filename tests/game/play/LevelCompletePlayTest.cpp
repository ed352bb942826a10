// The level-complete panel played through pointer input: the timed sequence after a solved level,
// the gold it pays, the stars by the number of moves, the doubling through a rewarded video, the
// rate prompt of every twentieth level, and the next button.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioRecorder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/app/App.h"
#include "game/app/AppUtil.h"
#include "game/core/GameHelper.h"
#include "game/core/SquareCtr.h"
#include "game/scenes/Scenes.h"
#include "game/services/AdManager.h"
#include "game/services/GoogleHelper.h"
#include "game/services/RewardedVideoLayer.h"
#include "game/services/testing/FakeRewardedVideoService.h"
#include "game/services/testing/RecordingAnalyticsService.h"
#include "game/solo/CompleteCtr.h"
#include "game/versus/GameCountCtr.h"
#include "game/versus/PlayerData.h"
#include "tests/game/play/SoloBot.h"

namespace game {
namespace {

using engine::Prefs::GetInt;
using engine::testing::Harness;
using Fake = testing::FakeRewardedVideoService;

// The length of one virtual frame. The tests use it to back-date the start of the panel's sequence
// and to look a frame or two to either side of a moment.
constexpr double kFrame = engine::Application::kFrameSeconds;
// Ends in a slash because part() and Press() append the bare object name to it.
constexpr const char* kPanel = "UI/PanelComplete/Body/";

Harness::Options GameOptions() {
  Harness::Options options;
  options.registerScenes = RegisterScenes;
  return options;
}

// Drives the real game scene on virtual time. A test opens a level, calls Solve() to finish it and
// note when the panel's sequence began, then moves with StepTo() to moments measured from there.
// StepTo() and sinceSolved() mean nothing until solvedAt has been set.
class LevelCompletePlayTest : public ::testing::Test {
 protected:
  LevelCompletePlayTest() : harness(GameOptions()), bot(harness) {}

  // The prefs are written and the GameHelper singleton is reset before the scene loads, so the
  // scene starts from this level and not from what an earlier one left behind. GUIDE at 1 marks
  // the tutorial as done; without it the game scene opens the tutorial instead.
  void OpenLevel(int level) {
    engine::Prefs::SetInt(AppUtil::GUIDE, 1);
    engine::Prefs::SetInt(AppUtil::Level, level);
    GameHelper::Instance().Reset();
    harness.LoadScene(std::string(kGameScene));
    harness.Frame();
  }
  double now() { return harness.engine().time().time(); }
  // Solves the open level after `extraMoves` placements taken back again; from then on
  // sinceSolved() counts the panel's time.
  void Solve(int extraMoves = 0) {
    // An undone placement still counts as a move, which is how the tests lower the star rating
    // without changing the final board. With extraMoves at 3, a piece is placed and taken back
    // three times before the real solution starts.
    for (int k = 0; k < extraMoves; ++k) {
      bot.DragToOwnPlace(*bot.Pieces()[0]);
      ASSERT_TRUE(harness.Tap("UI/BottomBtn/btn_undo"));
    }
    bot.SolveLevel();
    // ASSERT macros need a function that returns void, and a failure here ends Solve() only, not
    // the test that called it.
    ASSERT_TRUE(panel()->activeSelf());
    solvedAt = now() - kFrame;  // the release's frame, which started the sequence
  }
  double sinceSolved() { return now() - solvedAt; }
  // Runs whole frames and stops at the first one at or after panelTime, so it can overshoot by a
  // part of a frame. The 1e-9 keeps rounding in the summed frame times from costing one frame
  // more. A time already passed runs no frame.
  void StepTo(double panelTime) {
    while (sinceSolved() < panelTime - 1e-9) harness.Frame();
  }
  engine::GameObject* panel() { return harness.Find("UI/PanelComplete"); }
  engine::GameObject* part(const std::string& name) { return harness.Find(kPanel + name); }
  // The part and its component are used without a null check, so the name must be that of an
  // object under the panel's Body that carries a Button. The same goes for alpha() and its
  // CanvasGroup.
  engine::Button* button(const std::string& name) { return part(name)->GetComponent<engine::Button>(); }
  float alpha(const std::string& name) { return part(name)->GetComponent<engine::CanvasGroup>()->alpha(); }
  // Adds each activeSelf() as 0 or 1, so a star counts from the moment it is switched on, even
  // while it is still moving to its slot.
  int stars() {
    int shown = 0;
    for (const char* star : {"iv1", "iv2", "iv3"}) shown += part(star)->activeSelf();
    return shown;
  }
  bool Press(const std::string& name) { return harness.Tap(kPanel + name); }
  // A missing object and one under a hidden parent both count as not shown, unlike activeSelf(),
  // which looks at the object's own flag alone.
  bool Shown(const char* path) {
    const engine::GameObject* object = harness.Find(path);
    return object && object->activeInHierarchy();
  }
  // Kept for looking at when QUILVANE_SHOT_DIR names a folder.
  void Shot(const std::string& name) {
    // The result of the screenshot is dropped, so a picture that cannot be written does not fail a
    // test.
    if (const char* dir = std::getenv("QUILVANE_SHOT_DIR")) harness.Screenshot(std::filesystem::path(dir) / name);
  }

  // Must stay above bot: members are built in the order of declaration, and the bot takes the
  // harness in its constructor.
  Harness harness;
  SoloBot bot;
  double solvedAt = 0;
};

TEST_F(LevelCompletePlayTest, TheTutorialEndsOnThePanelWhichPaysTwoGoldAtOneSecondAndNextOpensLevelOne) {
  // Loaded directly and not through OpenLevel(), which would set GUIDE and so skip the tutorial.
  harness.LoadScene(std::string(kGameScene));
  harness.Frame();
  Shot("level-tutorial.png");
  Solve();
  EXPECT_TRUE(part("Title")->activeSelf()) << "the title pops in at once";
  EXPECT_FALSE(harness.Find("UI/btn_share")->activeSelf()) << "no share after the tutorial";

  // The two stops bracket the payment: no gold and no sound just before kPayAt, both just after.
  // The margin before it is the wider one because StepTo() rounds up to a whole frame.
  StepTo(CompleteCtr::kPayAt - 0.03);
  EXPECT_EQ(AppUtil::GetSaveGold(), 0);
  EXPECT_EQ(harness.audio().Count("gold"), 0);
  Shot("complete-gold-flying.png");
  StepTo(CompleteCtr::kPayAt + 0.02);
  EXPECT_EQ(AppUtil::GetSaveGold(), AppUtil::CompleteSuccess);
  EXPECT_EQ(harness.audio().Count("gold"), 1) << "the pay sound";
  EXPECT_EQ(stars(), 0) << "the stars come later";

  StepTo(CompleteCtr::kFirstStarAt + 0.1);
  Shot("complete-first-star.png");
  StepTo(4);
  Shot("complete-tutorial-end.png");
  EXPECT_EQ(stars(), 3) << "two pieces in two moves";
  EXPECT_EQ(harness.audio().Count("star"), 3);
  // Without a player put in here, the check below that the standings are empty could pass without
  // anything having been cleared.
  GameCountCtr::Instance().players.push_back(std::make_shared<PlayerData>());  // left from a match
  EXPECT_TRUE(Press(std::string(kCompleteNextButton)));
  harness.Frame();
  ASSERT_EQ(engine::Scenes::Active(), std::string(kGameScene));
  EXPECT_TRUE(GameCountCtr::Instance().players.empty()) << "next clears the versus standings";
  EXPECT_FALSE(panel()->activeSelf()) << "a fresh scene with the panel hidden";
  EXPECT_EQ(GameHelper::Instance().board.cells().cols(), 8) << "a numbered level";
  // The default is 1 as well, so this holds whether the key was stored as 1 or not written at all.
  // What it rules out is the tutorial counting as a numbered level.
  EXPECT_EQ(GetInt("Level", 1), 1);
  EXPECT_EQ(GameHelper::Instance().board.PieceCount(), static_cast<int>(bot.Pieces().size()));
  EXPECT_EQ(AppUtil::GetSaveGold(), AppUtil::CompleteSuccess);
}

// Touching a tutorial piece hides the hand, and that hide cancels every tween when it ends; a
// press and drop within one frame (as a scripted pointer sends them) must not cancel the panel's.
TEST_F(LevelCompletePlayTest, TheLastTutorialPieceDroppedInTheFrameOfItsPressStillRunsThePanel) {
  harness.LoadScene(std::string(kGameScene));
  harness.Frame();
  const std::vector<SquareCtr*> pieces = bot.Pieces();
  bot.DragToOwnPlace(*pieces[0]);
  harness.Step(0.5);
  SquareCtr& last = *pieces[1];
  const engine::Vec3 first = last.FirstBlock->position();
  // The board cell where the piece's first block belongs, looked up by x and then y.
  const engine::Vec3 cell = GameHelper::Instance()
                                .blocks[static_cast<size_t>(last.firstXY.x)][static_cast<size_t>(last.firstXY.y)]
                                ->position();
  // Once pressed the piece is lifted by 400 and grows to full size around its own origin.
  const engine::Vec3 lifted =
      last.gameObject()->position() + engine::Vec3{0, 400, 0} + (first - last.gameObject()->position()) * 2;
  const engine::Vec2 press{first.x, first.y};
  // The pointer has to travel as far as the lifted first block is from its cell. With the origin
  // at (0, -500) and the first block at (-50, -450), the lifted block is at (-100, 0); for a cell
  // at (100, 200) the move is (200, 200), so the drop is at (150, -250).
  const engine::Vec2 drop = press + engine::Vec2{cell.x - lifted.x, cell.y - lifted.y};
  // The press, both moves and the release are sent before the one Frame() below. A frame run in
  // between would let the hiding of the hand begin before the drop, and the case would no longer
  // be tested.
  harness.PointerDown(press);
  harness.PointerMove(press + (drop - press) * 0.5f);
  harness.PointerMove(drop);
  harness.PointerUp(drop);
  harness.Frame();
  ASSERT_TRUE(panel()->activeSelf());
  // Set by hand because this test drops the last piece itself and does not go through Solve().
  solvedAt = now() - kFrame;
  StepTo(3);
  EXPECT_EQ(AppUtil::GetSaveGold(), AppUtil::CompleteSuccess);
  EXPECT_EQ(stars(), 3);
  EXPECT_TRUE(button(std::string(kCompleteNextButton))->IsInteractable());
}

TEST_F(LevelCompletePlayTest, TheMovesDecideTheStarsAndTheLastStarWhenTheButtonsTakePresses) {
  struct Case {
    int extraMoves;
    int stars;
    double usableAt;
  };
  // Each star puts the buttons off by another 0.25 seconds: usable at 2.0 with one star, 2.25 with
  // two and 2.5 with three. Three extra moves cost one star, and the fourth costs another.
  for (const Case c : {Case{0, 3, 2.5}, Case{3, 2, 2.25}, Case{4, 1, 2.0}}) {
    SCOPED_TRACE(std::to_string(c.extraMoves) + " extra moves");
    OpenLevel(7);
    Solve(c.extraMoves);
    // Two frames before the expected moment and one frame after it, so a change of timing by more
    // than a few frames fails the case.
    StepTo(c.usableAt - 2 * kFrame);
    EXPECT_FALSE(button(std::string(kCompleteNextButton))->IsInteractable());
    EXPECT_FALSE(button("btnDouble")->IsInteractable());
    EXPECT_FALSE(button("btnBack")->IsInteractable()) << "kept off while the sequence runs";
    EXPECT_GT(alpha("btnDouble"), 0) << "fading in";
    StepTo(c.usableAt + kFrame);
    EXPECT_TRUE(button(std::string(kCompleteNextButton))->IsInteractable());
    EXPECT_TRUE(button("btnDouble")->IsInteractable());
    EXPECT_TRUE(button("btnBack")->IsInteractable());
    EXPECT_LT(alpha(std::string(kCompleteNextButton)), 1) << "usable while still fading in";
    // A second later the fade and the last star's flight are over, so the end state can be
    // compared, with the alpha at exactly 1.
    StepTo(c.usableAt + 1);
    EXPECT_EQ(stars(), c.stars);
    EXPECT_EQ(harness.audio().Count("star"), c.stars);
    for (int k = 1; k <= c.stars; ++k) {
      const std::string n = std::to_string(k);
      EXPECT_LT(engine::Vec3::Distance(part("iv" + n)->position(), part("iv" + n + "bg")->position()), 0.01f)
          << "star " << n << " in its slot";
    }
    EXPECT_EQ(alpha(std::string(kCompleteNextButton)), 1);
    EXPECT_EQ(alpha("btnDouble"), 1);
    Shot("complete-" + std::to_string(c.stars) + "-stars.png");
    // The recorder keeps counting over scene loads. Without this the second case would find 3 + 2
    // = 5 star sounds where it expects 2.
    harness.audio().Clear();
  }
}

TEST_F(LevelCompletePlayTest, AHouseVideoWatchedToTheEndDoublesTheGoldOnceAndLeavesTheButtonDim) {
  OpenLevel(3);
  Solve();
  StepTo(3);
  Shot("complete-level-end.png");
  ASSERT_EQ(AppUtil::GetSaveGold(), 2);
  ASSERT_TRUE(Press("btnDouble"));
  ASSERT_TRUE(Shown("RewardedVideoLayer/Video")) << "the video plays";
  // The video has to run its full length before it is closed for the reward to count.
  harness.Step(RewardedVideoLayer::kVideoSeconds + 0.2);
  harness.Tap(Harness::CanvasPoint(harness.Find("RewardedVideoLayer/Video/Close")));
  // The reward arrives only after the callback delay, and then a coin flies. Half a second into
  // the flight the gold is still 2; after another half second it is 4.
  harness.Step(AdManager::kCallbackDelaySeconds + 0.5);
  EXPECT_EQ(AppUtil::GetSaveGold(), 2) << "paid when the second coin arrives";
  harness.Step(0.5);
  EXPECT_EQ(AppUtil::GetSaveGold(), 4);
  EXPECT_TRUE(part("btnDouble")->activeSelf());
  EXPECT_FALSE(button("btnDouble")->IsInteractable());
  EXPECT_EQ(harness.audio().Count("gold"), 1) << "the double pays without the pay sound";

  harness.Step(5);  // another video would be ready by now
  // The tap's result is not checked, because the button is dim; what matters is that no video
  // opens and the gold stays at 4.
  Press("btnDouble");
  harness.Step(1);
  EXPECT_FALSE(Shown("RewardedVideoLayer/Video"));
  EXPECT_EQ(AppUtil::GetSaveGold(), 4);
}

class LevelCompleteFakeVideoTest : public LevelCompletePlayTest {
 protected:
  // The base class has opened no level yet and videos is already initialised when this body runs,
  // so the fake is in place before the scene loads. Each test then starts at 3 seconds, past the
  // 2.5 at which a three-star panel's buttons take presses, with 2 gold paid.
  LevelCompleteFakeVideoTest() {
    AdManager::UseService(videos);
    OpenLevel(4);
    Solve();
    StepTo(3);
  }
  std::shared_ptr<Fake> videos = std::make_shared<Fake>();
};

TEST_F(LevelCompleteFakeVideoTest, WithoutAVideoTheDoubleDoesNothingAndCanBeTriedAgain) {
  // With no video to show, the press must not use up the one doubling: the button stays
  // interactable, and the second try pays.
  videos->available = false;
  Press("btnDouble");
  harness.Step(1);
  EXPECT_TRUE(videos->shown.empty());
  EXPECT_EQ(AppUtil::GetSaveGold(), 2);
  EXPECT_TRUE(button("btnDouble")->IsInteractable());
  videos->available = true;
  Press("btnDouble");
  harness.Step(1.5);
  EXPECT_EQ(videos->shown.size(), 1u);
  EXPECT_EQ(AppUtil::GetSaveGold(), 4);
}

TEST_F(LevelCompleteFakeVideoTest, ASecondRewardWhileTheCoinStillFliesDoesNotPayAgain) {
  Press("btnDouble");
  // Stops between the reward's arrival and the coin's landing, the only time the button still
  // takes presses although a doubling is under way. The second reward must leave the gold at 2 + 2
  // = 4, not 6.
  harness.Step(AdManager::kCallbackDelaySeconds + 0.1);  // the double's coin is on its way
  ASSERT_TRUE(button("btnDouble")->IsInteractable());
  Press("btnDouble");
  harness.Step(2);
  EXPECT_EQ(AppUtil::GetSaveGold(), 4);
}

TEST_F(LevelCompleteFakeVideoTest, ARewardArrivingAfterNextHasClosedThePanelIsDropped) {
  // Held leaves the shown video without an outcome until Finish() is called, so the panel can be
  // closed in between.
  videos->onShow = Fake::Outcome::Held;
  Press("btnDouble");
  ASSERT_EQ(videos->shown.size(), 1u);
  Press(std::string(kCompleteNextButton));
  harness.Frame();
  ASSERT_FALSE(panel()->activeSelf()) << "the next level's scene";
  videos->Finish(Fake::Outcome::Watched);
  // Long enough for the callback delay and a coin's flight, so a reward that was still going to be
  // paid would show up here.
  harness.Step(2);
  EXPECT_EQ(AppUtil::GetSaveGold(), 2);
  // Solving the next level adds its own 2 gold to the 2 saved. A late doubling carried over to
  // this panel would make it more than 4.
  bot.SolveLevel();
  harness.Step(3);
  EXPECT_EQ(AppUtil::GetSaveGold(), 4) << "the next panel pays its own level only";
}

class RatePromptPlayTest : public LevelCompletePlayTest {
 protected:
  // Installed before any test opens a level, so the prompt's remote switch is read from this
  // service.
  RatePromptPlayTest() { GoogleHelper::UseService(analytics); }
  // Solves level 9 as the level after solvedBefore others and tells whether the rate panel opened.
  // The count is set once the scene is open, and the solve adds one: 19 becomes 20 and prompts, 18
  // becomes 19 and does not.
  bool RateShownAfterSolvedLevel(int solvedBefore) {
    OpenLevel(9);
    App::Instance().AllPlayCount = solvedBefore;
    analytics->CompleteDependencyCheck(AnalyticsService::DependencyStatus::Available);
    Solve();
    // The argument 3 is the star count: Solve() without extra moves earns three stars. The panel
    // has to be hidden two frames before the buttons take presses and is looked for one frame
    // after.
    StepTo(CompleteCtr::ButtonsFadeAt(3) + CompleteCtr::kButtonsUsableAfter - 2 * kFrame);
    EXPECT_FALSE(Shown("UI/PanelRate")) << "not before the buttons take presses";
    StepTo(CompleteCtr::ButtonsFadeAt(3) + CompleteCtr::kButtonsUsableAfter + kFrame);
    return Shown("UI/PanelRate");
  }
  std::shared_ptr<testing::RecordingAnalyticsService> analytics =
      std::make_shared<testing::RecordingAnalyticsService>();
};

TEST_F(RatePromptPlayTest, EveryTwentiethSolvedLevelOfTheRunOpensTheRatePanel) {
  EXPECT_FALSE(RateShownAfterSolvedLevel(18)) << "the 19th";
  EXPECT_TRUE(RateShownAfterSolvedLevel(19)) << "the 20th";
  EXPECT_FALSE(RateShownAfterSolvedLevel(20)) << "the 21st";
  EXPECT_TRUE(RateShownAfterSolvedLevel(39)) << "the 40th";
}

TEST_F(RatePromptPlayTest, ThePromptSlidesIntoViewAndLaterLeavesTheWayToTheNextLevel) {
  ASSERT_TRUE(RateShownAfterSolvedLevel(19));
  harness.Step(1.1);
  EXPECT_NEAR(harness.Find("UI/PanelRate/Body")->localPosition().x, 0, 0.01) << "the prompt is in view";
  ASSERT_TRUE(harness.Tap("UI/PanelRate/Body/btnLater"));
  harness.Step(0.6);
  EXPECT_FALSE(Shown("UI/PanelRate"));
  EXPECT_TRUE(Press(std::string(kCompleteNextButton)));
  harness.Frame();
  // Level 9 was solved, so 10 is stored. The default of 0 makes a missing key fail.
  EXPECT_EQ(GetInt("Level", 0), 10);
}

TEST_F(RatePromptPlayTest, NeverOnceTheRateButtonWasPressed) {
  // OpenLevel() writes only GUIDE and Level, so this setting is still there when the twentieth
  // level is solved.
  engine::Prefs::SetInt(AppUtil::Rate, 1);
  EXPECT_FALSE(RateShownAfterSolvedLevel(19));
}

TEST_F(RatePromptPlayTest, NeverWhileTheRemoteSwitchIsOn) {
  // Set before the helper completes the dependency check and solves the level, so the value is
  // there when the prompt is decided.
  analytics->SetRemoteValue(std::string(AppUtil::willRemove), true);
  EXPECT_FALSE(RateShownAfterSolvedLevel(19));
  // Shows that the value really reached the game; otherwise the missing prompt would say little
  // about the switch.
  EXPECT_TRUE(GoogleHelper::Instance().GetBoolConfig(AppUtil::willRemove)) << "the switch was read";
}

}  // namespace
}  // namespace game
