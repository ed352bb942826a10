// The rate panel played through pointer input: the rate button marks the player as rated for
// good, opens the store page once and reports it; a page that cannot be opened changes nothing
// else; later and close slide the content out before the panel hides; every showing slides in.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/platform/Platform.h"
#include "engine/testing/Harness.h"
#include "engine/testing/TempDir.h"
#include "game/app/AppUtil.h"
#include "game/app/AudioUtil.h"
#include "game/home/RateCtr.h"
#include "game/services/GoogleHelper.h"
#include "game/services/testing/RecordingAnalyticsService.h"
#include "tests/game/home/PanelsTestKit.h"

namespace game {
namespace {

using engine::testing::Harness;

constexpr const char* kRate = "UI/PanelRate/Body/btnRate";
constexpr const char* kLater = "UI/PanelRate/Body/btnLater";
constexpr const char* kClose = "UI/PanelRate/Body/btn_close";
// The content has come to rest at the centre by this time, as the last points of the slide path
// below show.
constexpr double kSlideInSeconds = 1.0;

class RatePanelPlayTest : public ::testing::Test {
 protected:
  // The recording service goes in before the scene loads, so whatever the panel reports from then
  // on reaches it. The frame lets the scene start while the panel is still hidden.
  RatePanelPlayTest() : harness(testing::PanelsOptions(dataDir.path())) {
    GoogleHelper::UseService(analytics);
    harness.LoadScene(testing::kPanelsScene);
    harness.Frame();
  }
  engine::GameObject* panel() { return harness.Find("UI/PanelRate"); }
  float contentX() { return harness.Find("UI/PanelRate/Body")->localPosition().x; }
  // Steps a little past the slide so that taps land on buttons at rest.
  void ShowAndSettle() {
    panel()->SetActive(true);
    harness.Step(kSlideInSeconds + 0.1);
  }
  // A running total for the whole harness, so a test that presses more than once compares with an
  // earlier reading.
  int Clicks() { return harness.audio().Count(AudioUtil::Instance().btnClickClip->name()); }

  // Has to stay above harness: members are built in declaration order and the harness takes this
  // folder's path. Destruction runs the other way, so the folder outlives the harness.
  engine::testing::TempDir dataDir;
  std::shared_ptr<testing::RecordingAnalyticsService> analytics =
      std::make_shared<testing::RecordingAnalyticsService>();
  Harness harness;
};

TEST_F(RatePanelPlayTest, RatingMarksThePlayerOpensTheStorePageOnceAndReportsIt) {
  ShowAndSettle();
  // Checked before the press, so that the false answer afterwards can only come from the press.
  ASSERT_TRUE(AppUtil::ShowRate());
  ASSERT_TRUE(harness.Tap(kRate));
  EXPECT_EQ(Clicks(), 1);
  EXPECT_EQ(engine::Prefs::GetInt(AppUtil::Rate, 0), 1);
  EXPECT_FALSE(AppUtil::ShowRate());
  EXPECT_EQ(engine::Platform::OpenedURLs(), std::vector<std::string>{AppUtil::StorePageAddress()});
  EXPECT_EQ(analytics->events(), std::vector<std::string>{"rate"});
  harness.Step(1);
  EXPECT_TRUE(panel()->activeSelf()) << "the panel stays until the player closes it";
}

TEST_F(RatePanelPlayTest, TheRatedMarkHoldsInTheNextRun) {
  ShowAndSettle();
  ASSERT_TRUE(harness.Tap(kRate));
  harness.Frame();
  // A second harness on the same folder stands for the next start of the game. It loads no scene,
  // since the question needs no panel.
  Harness nextRun(testing::PanelsOptions(dataDir.path()));
  EXPECT_FALSE(AppUtil::ShowRate());
}

TEST_F(RatePanelPlayTest, AStorePageThatCannotBeOpenedIsIgnoredAndTheMarkAndReportStand) {
  engine::Prefs::SetString(AppUtil::StorePage, "javascript:alert(1)");
  ShowAndSettle();
  // Capturing starts after the panel has settled, so log lines from the showing cannot satisfy the
  // check below.
  engine::Log::Capture log;
  ASSERT_TRUE(harness.Tap(kRate));
  EXPECT_TRUE(engine::Platform::OpenedURLs().empty());
  EXPECT_EQ(engine::Prefs::GetInt(AppUtil::Rate, 0), 1);
  EXPECT_EQ(analytics->events(), std::vector<std::string>{"rate"});
  EXPECT_TRUE(log.Contains("refusing")) << "the refusal is the platform's one log line";
  harness.Step(1);
  EXPECT_TRUE(panel()->activeSelf());
}

TEST_F(RatePanelPlayTest, LaterAndCloseSlideTheContentOutThenHideAndStoreNothing) {
  for (const char* button : {kLater, kClose}) {
    ShowAndSettle();
    // Read anew for each button, because the count carries over from the first pass.
    const int clicks = Clicks();
    ASSERT_TRUE(harness.Tap(button)) << button;
    EXPECT_EQ(Clicks(), clicks + 1) << button;
    EXPECT_TRUE(panel()->activeSelf()) << "still sliding out: " << button;
    // The content is already left of the centre when the tap returns: it leaves on the side it
    // came from.
    EXPECT_LT(contentX(), 0) << button;
    harness.Step(RateCtr::kHideSeconds);
    EXPECT_FALSE(panel()->activeSelf()) << button;
    EXPECT_FLOAT_EQ(contentX(), RateCtr::kHiddenX) << button;
  }
  EXPECT_EQ(engine::Prefs::GetInt(AppUtil::Rate, 0), 0);
  EXPECT_TRUE(AppUtil::ShowRate()) << "offered again at the next twentieth level";
  EXPECT_TRUE(engine::Platform::OpenedURLs().empty());
  EXPECT_TRUE(analytics->events().empty());
}

TEST_F(RatePanelPlayTest, ASecondPressDuringTheSlideOutDoesNotDelayIt) {
  ShowAndSettle();
  ASSERT_TRUE(harness.Tap(kLater));
  // Two halves make exactly one hide time. If the second press restarted the slide, half of it
  // would remain and the panel would still be active at the end.
  harness.Step(RateCtr::kHideSeconds / 2);
  ASSERT_TRUE(harness.Tap(kLater));  // the button has moved with the content, but is still under the tap
  harness.Step(RateCtr::kHideSeconds / 2);
  EXPECT_FALSE(panel()->activeSelf());
}

// Seconds since the panel was shown, and where the content must be by then.
struct SlidePoint {
  double time;
  float x;
};

// In from the left past the centre, back and forth, settling at the centre; the same every time.
TEST_F(RatePanelPlayTest, EachShowingSlidesTheContentInFromTheLeft) {
  // The swings shrink from 40 either side of the centre to 20, and the points at 0 fix the moments
  // of crossing.
  const SlidePoint path[] = {{0.25, -355}, {0.5, 40},  {0.6, 0}, {0.7, -40}, {0.8, 20},
                             {0.85, 0},    {0.9, -20}, {1.0, 0}, {1.5, 0}};
  // Every time in the path is a multiple of this frame, so each point is met exactly: 0.25 s is
  // five frames.
  constexpr double kFrame = 0.05;
  // The second showing starts from where the slide-out left the content, which proves the slide
  // begins afresh.
  for (int showing = 1; showing <= 2; ++showing) {
    panel()->SetActive(true);
    double time = 0;
    for (const SlidePoint& point : path) {
      // Repeated additions of 0.05 can end a hair below the wanted time; without the tolerance one
      // frame too many would run.
      while (time < point.time - 1e-9) {
        harness.Frame(kFrame);
        time += kFrame;
      }
      EXPECT_NEAR(contentX(), point.x, 0.5) << "showing " << showing << " at " << point.time << " s";
    }
    ASSERT_TRUE(harness.Tap(kLater));
    harness.Step(RateCtr::kHideSeconds + 0.1);
    ASSERT_FALSE(panel()->activeSelf());
  }
}

// At 0.3 s the content is between the path's points of -355 and 40. One short frame after the next
// showing it must be left of -600, so the slide has started over instead of going on from where it
// was interrupted.
TEST_F(RatePanelPlayTest, HiddenFromOutsideMidSlideItComesBackFromTheLeftNextTime) {
  panel()->SetActive(true);
  harness.Step(0.3);
  panel()->SetActive(false);
  harness.Step(1);
  // Kept only for the failure message.
  const float leftAt = contentX();
  panel()->SetActive(true);
  harness.Frame(0.05);
  EXPECT_LT(contentX(), -600) << "left hidden at " << leftAt;
  harness.Step(kSlideInSeconds);
  EXPECT_NEAR(contentX(), 0, 0.5);
}

}  // namespace
}  // namespace game
