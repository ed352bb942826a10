// The player opens the daily reward and presses its buttons: the claim, the doubled claim through
// a video, the tiles that mark claimed days, the flying coin, and the slide in and out.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioRecorder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/app/AppUtil.h"
#include "game/home/DailyCtr.h"
#include "game/home/DailyItemCtr.h"
#include "tests/game/play/RewardPanelsScene.h"

namespace game {
namespace {

using engine::GameObject;
using engine::testing::Harness;
using Outcome = testing::FakeRewardedVideoService::Outcome;

// Presses the daily panel's buttons and checks the payment, the saved claim, the tiles, the sounds
// and the motion. The fixture fixes the clock to one evening, so the day changes only when a test
// calls SetNow. DailyDays and DailyDate carry the progress, and tests that begin mid-week write
// them before the panel is shown. A plain claim pays within the tap itself, while slides, coin
// flights and the reward for a video need simulated time to pass.
constexpr double kSlideSeconds = 1.0;
// Time the tests allow between the end of a video and its payment, which does not come in the same
// call.
constexpr double kAdDelay = 0.35;

class DailyPlayTest : public ::testing::Test, protected testing::RewardPanelsFixture {
 protected:
  // The dates written in the tests hang on this one: a DailyDate of 2026:12:22 means the last
  // claim was yesterday.
  DailyPlayTest() { SetNow(Local(2026, 12, 23, 18, 30)); }

  GameObject* panel() const { return harness.Find(testing::kDailyPath); }
  // The tiles and buttons all sit under Body, the part that slides, so their paths stay valid
  // wherever it is.
  std::string Path(const std::string& below) const { return std::string(testing::kDailyPath) + "/Body/" + below; }
  GameObject* Find(const std::string& below) const { return harness.Find(Path(below)); }
  // Shows the panel as the home screen does and waits for its content to settle.
  void Show() {
    panel()->SetActive(true);
    // The extra 0.05 puts the content past the last swing of its slide, so a tap lands on a button
    // at rest.
    harness.Step(kSlideSeconds + 0.05);
  }
  // The assertion only covers finding a spot to press: it must hold for a disabled button too. A
  // failure here ends this helper, not the test that called it.
  void Tap(const std::string& below) { ASSERT_TRUE(harness.Tap(Path(below))); }
  engine::Button& Double() const { return *Find("btDouble")->GetComponent<engine::Button>(); }
  int Clicks() { return harness.audio().Count("click"); }
  int GoldSounds() { return harness.audio().Count("gold"); }
  // The coins under a tile: its own icon and any copy in flight.
  int CoinsOn(int day) const {
    int coins = 0;
    // A flying copy keeps the name of the icon it came from, so a tile counts 1 at rest and 2
    // during a flight.
    for (GameObject* child : Find("Day" + std::to_string(day))->children()) coins += child->name() == "IconGold";
    return coins;
  }
};

TEST_F(DailyPlayTest, TheFirstClaimPaysTwentyMarksDayOneAndFliesACoinToTheCounter) {
  Show();
  EXPECT_FALSE(Find("Day1/IconTrue")->activeSelf());
  Tap("btClaim");
  EXPECT_EQ(Gold(), 20);
  EXPECT_EQ(engine::Prefs::GetInt(AppUtil::DailyDays), 1);
  EXPECT_EQ(engine::Prefs::GetString(AppUtil::DailyDate), "2026:12:23");
  EXPECT_EQ(Clicks(), 1);
  EXPECT_EQ(GoldSounds(), 1);

  EXPECT_TRUE(Find("Day1/IconTrue")->activeSelf());
  EXPECT_FALSE(Find("Day2/IconTrue")->activeSelf());
  const auto* day1 = Find("Day1")->GetComponent<DailyItemCtr>();
  const auto* day2 = Find("Day2")->GetComponent<DailyItemCtr>();
  EXPECT_EQ(day1->tvName->color(), day1->signedColor);
  EXPECT_EQ(day1->tvGold->color(), day1->signedColor);
  EXPECT_EQ(day2->tvGold->color(), day2->unSignedColor);
  EXPECT_NE(day1->signedColor, day1->unSignedColor);

  // The copy flies from the tile's coin towards the counter, growing, and is gone at the end.
  ASSERT_EQ(CoinsOn(1), 2);
  // The copy is added last, so it is the tile's last child. The count asserted above makes sure
  // this isn't the resting icon or another part of the tile.
  GameObject* copy = Find("Day1")->child(Find("Day1")->childCount() - 1);
  const engine::Vec3 start = Find("Day1/IconGold")->position();
  const engine::Vec3 target = harness.Find(testing::kGoldCounter)->position();
  harness.Step(DailyCtr::kFlightSeconds / 2);
  // At half the flight time the coin should be near the midpoint; the tolerance of 40 leaves room
  // for frame steps.
  EXPECT_NEAR(copy->position().x, (start.x + target.x) / 2, 40);
  EXPECT_NEAR(copy->position().y, (start.y + target.y) / 2, 40);
  EXPECT_NEAR(copy->localScale().x, 1.5f, 0.1f);
  harness.Step(DailyCtr::kFlightSeconds / 2 + 0.05);
  EXPECT_EQ(CoinsOn(1), 1);
  EXPECT_EQ(Find("Day1/IconGold")->position().x, start.x) << "the tile's own coin stays";
}

TEST_F(DailyPlayTest, WithReducedMotionTheContentFadesInInPlaceAndTheClaimsCoinFadesWhereItIs) {
  engine::Prefs::SetInt(AppUtil::ReducedMotion, 1);
  GameObject* content = harness.Find(std::string(testing::kDailyPath) + "/Body");
  panel()->SetActive(true);
  harness.Frame();
  EXPECT_EQ(content->localPosition().x, 0) << "in place at once, no slide";
  // A quarter of a second has to be enough for the whole fade, far less than the slide takes.
  harness.Step(0.25);
  EXPECT_EQ(content->GetComponent<engine::CanvasGroup>()->alpha(), 1);

  Tap("btClaim");
  EXPECT_EQ(Gold(), 20) << "the same payment";
  ASSERT_EQ(CoinsOn(1), 2);
  GameObject* copy = Find("Day1")->child(Find("Day1")->childCount() - 1);
  const engine::Vec3 start = Find("Day1/IconGold")->position();
  harness.Step(0.1);
  EXPECT_EQ(copy->position(), start) << "fading where it stands";
  // Brings the total to 0.25 seconds, after which the faded copy must have been removed.
  harness.Step(0.15);
  EXPECT_EQ(CoinsOn(1), 1) << "gone after the short fade";
}

TEST_F(DailyPlayTest, ASecondPressOnTheSameDayOnlyClicks) {
  Show();
  Tap("btClaim");
  harness.Step(1);
  Tap("btClaim");
  harness.Step(1);
  EXPECT_EQ(Gold(), 20);
  EXPECT_EQ(engine::Prefs::GetInt(AppUtil::DailyDays), 1);
  EXPECT_EQ(Clicks(), 2);
  EXPECT_EQ(GoldSounds(), 1);
  // One resting icon on each of the two tiles makes 2.
  EXPECT_EQ(CoinsOn(1) + CoinsOn(2), 2) << "no second flight";
}

// Today's tile stands out before and after its claim; once claimed the panel says to come back
// tomorrow, and its buttons still take presses that only click.
TEST_F(DailyPlayTest, TodaysTileIsMarkedAndAfterItsClaimThePanelSaysComeBackTomorrow) {
  // Two days claimed, the last one yesterday, makes day 3 today's tile, which pays 40.
  engine::Prefs::SetInt(AppUtil::DailyDays, 2);
  engine::Prefs::SetString(AppUtil::DailyDate, "2026:12:22");
  Show();
  const auto caption = [&](int day) {
    return Find("Day" + std::to_string(day) + "/TvName")->GetComponent<engine::Text>()->text();
  };
  const auto subtitle = [&] { return Find("TvSubtitle")->GetComponent<engine::Text>()->text(); };
  const std::string before = subtitle();
  EXPECT_EQ(caption(3), DailyItemCtr::kTodayCaption);
  EXPECT_EQ(caption(2), "Day 2");
  EXPECT_GT(Find("Day3")->localScale().x, Find("Day2")->localScale().x);
  EXPECT_FALSE(Find("Day3/IconTrue")->activeSelf());
  Tap("btClaim");
  EXPECT_EQ(Gold(), 40);
  EXPECT_TRUE(Find("Day3/IconTrue")->activeSelf());
  EXPECT_EQ(caption(3), DailyItemCtr::kTodayCaption) << "still today's, now claimed";
  EXPECT_EQ(caption(4), "Day 4");
  EXPECT_EQ(subtitle(), DailyCtr::kClaimedToday);
  EXPECT_NE(subtitle(), before);
  // The button stays enabled after the claim, so the second tap still clicks but leaves the gold
  // at 40.
  EXPECT_TRUE(Find("btClaim")->GetComponent<engine::Button>()->interactable());
  Tap("btClaim");
  EXPECT_EQ(Gold(), 40);
  EXPECT_EQ(Clicks(), 2);

  SetNow(Local(2026, 12, 24, 9, 0));  // the next morning, the panel still up
  // A single frame must be enough for the open panel to notice the new date, without being hidden
  // and shown again.
  harness.Frame();
  EXPECT_EQ(subtitle(), before);
  EXPECT_EQ(caption(4), DailyItemCtr::kTodayCaption);
}

// A week of claims marks the seventh tile; the eighth day opens it again as today's.
TEST_F(DailyPlayTest, TheSeventhDayMarksTheLastTileAndTheEighthOpensItAgain) {
  engine::Prefs::SetInt(AppUtil::DailyDays, 6);
  engine::Prefs::SetString(AppUtil::DailyDate, "2026:12:22");
  Show();
  EXPECT_FALSE(Find("Day7/IconTrue")->activeSelf());
  Tap("btClaim");
  EXPECT_EQ(Gold(), 70);
  EXPECT_TRUE(Find("Day7/IconTrue")->activeSelf());
  EXPECT_EQ(CoinsOn(7), 2) << "the coin flies from the seventh tile";
  SetNow(Local(2026, 12, 24, 9, 0));
  harness.Frame();
  EXPECT_FALSE(Find("Day7/IconTrue")->activeSelf());
  EXPECT_TRUE(Find("Day6/IconTrue")->activeSelf());
  Tap("btClaim");
  // The eighth day pays the seventh day's 70 again, so 70 + 70 = 140; it doesn't go back to the 20
  // of day one.
  EXPECT_EQ(Gold(), 140);
  EXPECT_TRUE(Find("Day7/IconTrue")->activeSelf());
}

TEST_F(DailyPlayTest, TheDoubleButtonWakesWithTheFirstVideoAndPaysFortyAfterIt) {
  // Show() would wait too long here: the button has to be seen in the first frame, before a video
  // is reported.
  panel()->SetActive(true);
  harness.Frame();
  EXPECT_FALSE(Double().interactable()) << "until the ad manager reports a video";
  harness.Step(kSlideSeconds);
  ASSERT_TRUE(Double().interactable());
  Tap("btDouble");
  EXPECT_EQ(ads->shown, std::vector<std::string>{"signdouble"});
  EXPECT_EQ(Gold(), 0) << "the reward comes a moment after the video";
  harness.Step(kAdDelay);
  // Twice the 20 that day one pays, with the same mark, sound and coin as a plain claim.
  EXPECT_EQ(Gold(), 40);
  EXPECT_TRUE(Find("Day1/IconTrue")->activeSelf());
  EXPECT_EQ(GoldSounds(), 1);
  EXPECT_EQ(CoinsOn(1), 2);
}

TEST_F(DailyPlayTest, WithNoVideoEverTheDoubleButtonStaysDisabledAndPaysNothing) {
  ads->available = false;
  Show();
  harness.Step(5);
  EXPECT_FALSE(Double().interactable());
  Tap("btDouble");
  harness.Step(1);
  EXPECT_EQ(Gold(), 0);
  EXPECT_TRUE(ads->shown.empty());
  EXPECT_EQ(Clicks(), 0) << "a disabled button takes no press";
}

TEST_F(DailyPlayTest, ThePanelDestroyedBetweenTheRewardAndItsCallPaysNothingAndBreaksNothing) {
  Show();
  // Holding the video open lets the test choose when it ends, so the scene change can fall between
  // the reward and its payment.
  ads->onShow = Outcome::Held;
  Tap("btDouble");
  ads->Finish(Outcome::Watched);
  harness.Frame();
  harness.LoadScene(testing::kOtherScene);  // the home screen goes within the callback's wait
  harness.Step(1);
  EXPECT_EQ(Gold(), 0);
  EXPECT_EQ(engine::Prefs::GetString(AppUtil::DailyDate), "");
}

TEST_F(DailyPlayTest, TheContentSlidesInOnEveryShowingAndIsParkedOffScreenOnHide) {
  GameObject* content = harness.Find(std::string(testing::kDailyPath) + "/Body");
  EXPECT_EQ(content->localPosition().x, DailyCtr::kHiddenX) << "built off screen";
  struct Mark {
    double at;
    float x;
  };
  // The content overshoots its resting place at 0 and swings with shrinking reach, 40, -40, 20,
  // -20, before it settles at 1.0.
  const Mark marks[] = {{0.5, 40}, {0.7, -40}, {0.8, 20}, {0.9, -20}, {1.0, 0}};
  // The second round starts from where the hide left the content, not from where it was built.
  for (int showing = 0; showing < 2; ++showing) {
    SCOPED_TRACE(showing == 0 ? "first showing" : "second showing");
    panel()->SetActive(true);
    double t = 0;
    for (const Mark& m : marks) {
      // Steps only the time since the previous mark, for example 0.7 - 0.5 = 0.2, so t stays the
      // time since the panel was shown.
      harness.Step(m.at - t, 0.01);
      t = m.at;
      EXPECT_NEAR(content->localPosition().x, m.x, 1) << "at " << m.at;
    }
    Tap("btn_close");
    // The panel is inactive at once, yet its content must go on sliding out, so that movement
    // can't depend on the panel being active.
    EXPECT_FALSE(panel()->activeSelf());
    harness.Step(0.25, 0.01);
    EXPECT_NEAR(content->localPosition().x, DailyCtr::kHiddenX / 2, 40) << "half way out";
    // With the 0.25 above this makes 0.55 seconds, by when the content must be parked exactly at
    // kHiddenX, ready for the next showing.
    harness.Step(0.3, 0.01);
    EXPECT_EQ(content->localPosition().x, DailyCtr::kHiddenX);
  }
  EXPECT_EQ(Clicks(), 2);
}

// Shows a panel from its Update, as the home screen does when it opens the reward by itself.
struct Opener final : engine::Component {
  engine::Ref<GameObject> panel;
  void Update() override {
    if (panel) panel->SetActive(true);
    // Dropping the reference makes this open the panel once and not on every later frame.
    panel.reset();
  }
};

TEST_F(DailyPlayTest, OpenedFromAnotherComponentTheTilesAreRightFromTheFirstFrame) {
  engine::Prefs::SetInt(AppUtil::DailyDays, 2);
  engine::Prefs::SetString(AppUtil::DailyDate, "2026:12:22");
  engine::GameObject::Create("Opener")->AddComponent<Opener>()->panel = panel();
  harness.Frame();  // the opener starts and opens the panel, after the tiles' turn in this frame
  ASSERT_TRUE(panel()->activeSelf());
  EXPECT_TRUE(Find("Day2/IconTrue")->activeSelf());
  EXPECT_FALSE(Find("Day3/IconTrue")->activeSelf());
  const auto* day2 = Find("Day2")->GetComponent<DailyItemCtr>();
  EXPECT_EQ(day2->tvName->color(), day2->signedColor);
}

TEST_F(DailyPlayTest, ShownAgainBeforeTheHideSlideEndsTheContentStillSettlesInPlace) {
  Show();
  Tap("btn_close");
  // Leaves the hide slide under way, since it is only about half done after 0.25 seconds.
  harness.Step(0.1);
  panel()->SetActive(true);
  harness.Step(kSlideSeconds + 0.1);
  // If the old hide kept running beside the new slide, it would pull the content back towards
  // kHiddenX.
  EXPECT_EQ(harness.Find(std::string(testing::kDailyPath) + "/Body")->localPosition().x, 0);
}

}  // namespace
}  // namespace game
