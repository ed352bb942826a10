// Reduced motion played through the real scenes: the level-complete panel pays the same gold
// sooner and its NEXT works, the rate panel fades in place instead of sliding, the light and the
// versus warning glow steadily instead of pulsing, and the versus round intro is a short fade.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FocusRing.h"
#include "engine/ui/Image.h"
#include "game/app/AppUtil.h"
#include "game/app/SceneNames.h"
#include "game/core/GameHelper.h"
#include "game/scenes/KeyboardPlay.h"
#include "game/scenes/Scenes.h"
#include "game/solo/CompleteCtr.h"
#include "game/versus/GameCountCtr.h"
#include "game/versus/ReadyGOCtr.h"
#include "game/versus/RobotMainCtr.h"
#include "tests/game/home/PanelsTestKit.h"
#include "tests/game/play/SoloBot.h"
#include "tests/game/play/VersusMatch.h"

namespace game {
namespace {

using engine::testing::Harness;
using Reduced = CompleteCtr::ReducedMotion;

constexpr double kFrame = engine::Application::kFrameSeconds;
constexpr const char* kPanel = "UI/PanelComplete/Body/";

Harness::Options GameOptions() {
  Harness::Options options;
  options.registerScenes = RegisterScenes;
  return options;
}

// Opens level 4 with reduced motion already switched on. A test solves the level with the bot and
// then sets solvedAt, from which StepTo measures the panel's time.
class ReducedMotionLevelTest : public ::testing::Test {
 protected:
  ReducedMotionLevelTest() : harness(GameOptions()), bot(harness) {
    // The settings are written once the harness exists and before the scene is loaded, so the
    // level opens with them in force.
    engine::Prefs::SetInt(AppUtil::ReducedMotion, 1);
    engine::Prefs::SetInt(AppUtil::GUIDE, 1);
    engine::Prefs::SetInt(AppUtil::Level, 4);
    GameHelper::Instance().Reset();
    harness.LoadScene(std::string(kGameScene));
    harness.Frame();
  }
  double now() { return harness.engine().time().time(); }
  // Runs whole frames until the panel's clock reaches the given time, and returns at once if it is
  // already past. The 1e-9 keeps a rounding error in the subtraction from costing an extra frame.
  void StepTo(double panelTime) {
    while (now() - solvedAt < panelTime - 1e-9) harness.Frame();
  }
  engine::GameObject* part(const std::string& name) { return harness.Find(kPanel + name); }
  bool usable(const std::string& name) { return part(name)->GetComponent<engine::Button>()->interactable(); }
  // Kept for looking at when QUILVANE_SHOT_DIR names a folder.
  void Shot(const std::string& name) {
    if (const char* dir = std::getenv("QUILVANE_SHOT_DIR")) harness.Screenshot(std::filesystem::path(dir) / name);
  }

  // Declared before the bot, which is built from it, so it is constructed first and destroyed
  // last.
  Harness harness;
  SoloBot bot;
  // Engine time at which the panel's clock reads zero. Until a test sets it, StepTo counts from
  // engine time 0 instead.
  double solvedAt = 0;
};

TEST_F(ReducedMotionLevelTest, TheCompletePanelPaysTheSameGoldSoonerWithoutMovingItAndItsNextWorks) {
  bot.SolveLevel();
  // One frame is taken off, so the panel's clock already reads one frame here.
  solvedAt = now() - kFrame;
  ASSERT_TRUE(harness.Find("UI/PanelComplete")->activeSelf());
  EXPECT_EQ(part("Title")->localScale().x, 1) << "no bounce: the title is there at once";
  engine::GameObject* gold = part("gold");
  const engine::Vec3 goldAt = gold->position();

  // The checks at 0.03 s before and after kPayAt bracket the payment: nothing paid on the near
  // side, the full sum on the far side, with room for times that do not fall exactly on a frame.
  StepTo(Reduced::kPayAt - 0.03);
  Shot("complete-reduced-motion-gold.png");
  EXPECT_EQ(AppUtil::GetSaveGold(), 0);
  EXPECT_EQ(gold->position(), goldAt) << "the gold fades in where it stands";
  EXPECT_GT(gold->GetComponent<engine::CanvasGroup>()->alpha(), 0.9f);
  StepTo(Reduced::kPayAt + 0.03);
  EXPECT_EQ(AppUtil::GetSaveGold(), AppUtil::CompleteSuccess) << "the same payment";
  EXPECT_EQ(gold->position(), goldAt);

  const int stars = GameHelper::Instance().StarCount();
  // Reduced motion is timed with three stars and full motion with one, so the half second of
  // margin below is asked of an uneven comparison. The stars count itself only goes into a failure
  // message.
  const double usableAt = Reduced::ButtonsFadeAt(3) + Reduced::kButtonsUsableAfter;
  ASSERT_LT(usableAt + 0.5, CompleteCtr::ButtonsFadeAt(1) + CompleteCtr::kButtonsUsableAfter)
      << "sooner than full motion with the fewest stars";
  // Two frames before usableAt the button must still be dead and one frame after it live, which
  // pins the moment down to a few frames.
  StepTo(usableAt - 2 * kFrame);
  EXPECT_FALSE(usable(std::string(kCompleteNextButton))) << stars << " stars";
  StepTo(usableAt + kFrame);
  Shot("complete-reduced-motion-usable.png");
  EXPECT_TRUE(usable(std::string(kCompleteNextButton)));
  // Stars that were not earned are inactive and skipped. An earned one must lie exactly on its
  // background, iv1 on iv1bg.
  for (const char* star : {"iv1", "iv2", "iv3"}) {
    if (!part(star)->activeSelf()) continue;
    EXPECT_EQ(part(star)->position(), part(std::string(star) + "bg")->position()) << star << " put in its slot";
  }

  ASSERT_TRUE(harness.Tap(kPanel + std::string(kCompleteNextButton)));
  harness.Frame();
  EXPECT_EQ(engine::Scenes::Active(), std::string(kGameScene));
  EXPECT_FALSE(harness.Find("UI/PanelComplete")->activeSelf()) << "the next level";
  EXPECT_EQ(engine::Prefs::GetInt(AppUtil::Level, 0), 5);
  // Runs on into the next level, so that a payment left over from the old panel would be noticed.
  harness.Step(2);
  EXPECT_EQ(AppUtil::GetSaveGold(), AppUtil::CompleteSuccess) << "paid once";
}

// The light's alpha over two seconds after the first placed piece, from its first quarter second on.
struct LightCase {
  // Becomes the last part of the test's name, so it must be unique and hold only letters and
  // digits.
  const char* name;
  int reducedMotion;
  bool steady;
};

class LightTest : public ReducedMotionLevelTest, public ::testing::WithParamInterface<LightCase> {};

TEST_P(LightTest, TheLightPulsesOnlyWithFullMotion) {
  // Replaces the 1 the fixture stored, after the scene has loaded. The Full case therefore relies
  // on the setting being read later than the load.
  engine::Prefs::SetInt(AppUtil::ReducedMotion, GetParam().reducedMotion);
  bot.DragToOwnPlace(*bot.Pieces()[0]);
  const auto* light = harness.Find("LightIvO")->GetComponent<engine::Image>();
  harness.Step(0.25);
  // Starts at full alpha and can only fall, so a single dim frame among the 120 is enough to fail
  // the steady case.
  float lowest = 1;
  for (int k = 0; k < 120; ++k) {
    harness.Frame();
    lowest = std::min(lowest, light->alpha());
  }
  if (GetParam().steady)
    EXPECT_GT(lowest, 0.99f);
  else
    EXPECT_LT(lowest, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Motion, LightTest,
                         ::testing::Values(LightCase{"Full", 0, false}, LightCase{"Reduced", 1, true}),
                         [](const ::testing::TestParamInfo<LightCase>& light) {
                           return std::string(light.param.name);
                         });

// The keyboard's focus ring breathes only with full motion; a scene opened after the switch
// follows it.
TEST(ReducedMotionFocusRingTest, TheRingHoldsStillWithReducedMotion) {
  // Each pass builds its own harness and stores the setting before loading the home scene, since
  // the ring takes it up when a scene opens.
  for (const int reduced : {0, 1}) {
    Harness harness(GameOptions());
    engine::Prefs::SetInt(AppUtil::ReducedMotion, reduced);
    harness.LoadScene(std::string(kHomeScene));
    harness.Frame();
    harness.PressKey(SDLK_TAB);
    const engine::GameObject* ring = harness.Find(std::string(kKeyboardFocus) + "/FocusRing");
    ASSERT_TRUE(ring && ring->activeInHierarchy()) << reduced;
    EXPECT_EQ(ring->GetComponent<engine::FocusRing>()->breathes, reduced == 0) << reduced;
  }
}

TEST(ReducedMotionRatePanelTest, TheRatePanelFadesInAndOutInPlaceInsteadOfSliding) {
  Harness harness(testing::PanelsOptions());
  harness.LoadScene(testing::kPanelsScene);
  harness.Frame();
  // The scene is loaded but the panel is not yet open, so the setting has to be picked up on
  // opening.
  engine::Prefs::SetInt(AppUtil::ReducedMotion, 1);
  engine::GameObject* panel = harness.Find("UI/PanelRate");
  panel->SetActive(true);
  harness.Frame();
  engine::GameObject* content = harness.Find("UI/PanelRate/Body");
  EXPECT_EQ(content->localPosition().x, 0) << "in place from the first frame";
  const auto* group = content->GetComponent<engine::CanvasGroup>();
  ASSERT_NE(group, nullptr);
  EXPECT_LT(group->alpha(), 0.5f) << "fading in";
  harness.Step(0.25);
  EXPECT_EQ(group->alpha(), 1);
  EXPECT_EQ(content->localPosition().x, 0);

  ASSERT_TRUE(harness.Tap("UI/PanelRate/Body/btnLater"));
  // Half of the slide's half second, so a panel that was still sliding out would be active here.
  harness.Step(0.25);
  EXPECT_FALSE(panel->activeSelf()) << "gone after a short fade, where the slide takes half a second";
  EXPECT_EQ(content->localPosition().x, 0);

  // Reopens the same panel after it has faded out. Its group must come back to alpha 1 even though
  // the slide, not the fade, now brings it in.
  engine::Prefs::SetInt(AppUtil::ReducedMotion, 0);
  panel->SetActive(true);
  harness.Step(1.1);
  EXPECT_EQ(group->alpha(), 1) << "full motion again: the slide shows the content whole";
  EXPECT_EQ(content->localPosition().x, 0);
}

using ReducedMotionVersusTest = VersusMatch;

TEST_F(ReducedMotionVersusTest, TheRoundIntroIsAShortFadeWithNothingSliding) {
  engine::Prefs::SetInt(AppUtil::ReducedMotion, 1);
  StartMatch();
  engine::GameObject* intro = harness.Find("UI/PanelReady");
  ASSERT_TRUE(intro->activeSelf());
  engine::GameObject* banner = harness.Find("UI/PanelReady/go");
  const engine::Vec3 bannerAt = banner->position();
  EXPECT_EQ(bannerAt, harness.Find("UI/PanelReady/goTarget1")->position()) << "shown in its place";
  // Stops 0.1 s short of the end; the 0.15 s step further down then lands 0.05 s past it.
  harness.Step(ReadyGOCtr::kStillTotalSeconds - 0.1);
  EXPECT_TRUE(intro->activeSelf());
  EXPECT_EQ(banner->position(), bannerAt) << "nothing slides";
  harness.Step(0.15);
  EXPECT_FALSE(intro->activeSelf());
  // The still intro has to last less than 2.25 - 0.5 = 1.75 s.
  EXPECT_LT(ReadyGOCtr::kStillTotalSeconds, 2.25f - 0.5f) << "well short of the moving intro";
}

TEST_F(ReducedMotionVersusTest, TheWarningComesOnAndStaysInsteadOfFlashing) {
  engine::Prefs::SetInt(AppUtil::ReducedMotion, 1);
  StartMatch({2, 4}, {1, 0}, {2, 0});
  standings().SortMe();  // a robot four pieces into round two
  harness.Frame();
  ASSERT_TRUE(race()->flashing());
  // Lets the warning finish coming on, since alphas sampled on the way up would make lowest and
  // highest differ.
  harness.Step(0.25);
  // Each starts at the opposite end of the alpha range, so the first sample sets both and they
  // stay equal only if every later sample is the same.
  float lowest = 1, highest = 0;
  for (int k = 0; k < 120; ++k) {
    harness.Frame();
    lowest = std::min(lowest, FlashAlpha());
    highest = std::max(highest, FlashAlpha());
  }
  EXPECT_EQ(lowest, highest) << "no pulse";
  EXPECT_EQ(highest, RobotMainCtr::kSteadyFlashAlpha);
  // One piece more than the robot's four, which puts the player in front.
  PlacePieces(5);
  // The alpha must be exactly 0 after these few frames, so a slow fade-out would fail.
  harness.Step(0.06);
  EXPECT_FALSE(race()->flashing());
  EXPECT_EQ(FlashAlpha(), 0) << "and goes when the player leads";
}

}  // namespace
}  // namespace game
