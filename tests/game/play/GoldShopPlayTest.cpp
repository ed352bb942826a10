// The player opens the gold shop and watches its video: the coins fly to the counter and the gold
// comes when they arrive, also when the shop is closed or the scene left meanwhile.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioRecorder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/Time.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "game/app/AppUtil.h"
#include "game/home/GoldCtr.h"
#include "tests/game/play/RewardPanelsScene.h"

namespace game {
namespace {

using engine::GameObject;
using engine::testing::Harness;
using Outcome = testing::FakeRewardedVideoService::Outcome;

// Drives the gold shop with taps and steps of 0.01 s, and checks both the payment and where the
// coins are at each stage. Every test shows the panel and taps the watch button. Those that time
// the payment take the first movement or fade of the coins as the start, then step until the
// stored gold changes. The remaining tests disturb that path by closing the shop, leaving the
// scene, killing the tweens or withholding the video.
constexpr double kFrame = 0.01;
constexpr double kFlight = GoldCtr::kFlySeconds + GoldCtr::kFadeSeconds;  // reward to payment

class GoldShopPlayTest : public ::testing::Test, protected testing::RewardPanelsFixture {
 protected:
  GameObject* panel() const { return harness.Find(testing::kShopPath); }
  std::string Path(const std::string& below) const { return std::string(testing::kShopPath) + "/Body/" + below; }
  GameObject* coins() const { return harness.Find(Path("Gold_10")); }
  engine::Vec3 origin() const { return harness.Find(Path("Origin_Gold_10"))->position(); }
  void Show() {
    panel()->SetActive(true);
    harness.Frame();
  }
  void Watch() { ASSERT_TRUE(harness.Tap(Path("btWatch"))); }
  // Steps until the coins leave their place, which is the moment the reward arrives.
  void WaitForTheReward() {
    const engine::Vec3 rest = origin();
    // Any difference in y counts as movement, so the coins must rest exactly on their origin
    // marker when this is called.
    ASSERT_TRUE(harness.StepUntil([&] { return coins()->position().y != rest.y; }, 1, kFrame));
  }
  double Now() { return harness.engine().time().time(); }
  int GoldSounds() { return harness.audio().Count("gold"); }
};

TEST_F(GoldShopPlayTest, TheVideoPaysExactlyTenWhenTheCoinsHaveReachedTheCounterAndFaded) {
  Show();
  Watch();
  EXPECT_EQ(ads->shown, std::vector<std::string>{"addGold"});
  WaitForTheReward();
  const double rewardAt = Now();
  ASSERT_TRUE(harness.StepUntil([&] { return Gold() > 0; }, 3, kFrame));
  // Time is seen in steps of 0.01 s, so the tolerance allows a frame and a half around the
  // expected moment.
  EXPECT_NEAR(Now() - rewardAt, kFlight, 0.015);
  EXPECT_EQ(Gold(), 10);
  EXPECT_EQ(GoldSounds(), 1);
  EXPECT_EQ(harness.audio().Count("click"), 1);
  EXPECT_NEAR(coins()->position().x, origin().x, 0.01) << "back on the offer, fading in";

  // One more second shows that nothing is paid a second time and that scale and alpha return to 1.
  harness.Step(1, kFrame);
  EXPECT_EQ(Gold(), 10);
  EXPECT_NEAR(coins()->localScale().x, 1, 1e-4);
  EXPECT_NEAR(coins()->GetComponent<engine::CanvasGroup>()->alpha(), 1, 1e-4);
}

TEST_F(GoldShopPlayTest, WithReducedMotionTheCoinsFadeWhereTheyStandAndTheSameTenComeSooner) {
  engine::Prefs::SetInt(AppUtil::ReducedMotion, 1);
  Show();
  Watch();
  const engine::Vec3 rest = origin();
  const auto* fade = coins()->GetComponent<engine::CanvasGroup>();
  // The coins stay in place here, so WaitForTheReward would time out; the first drop in alpha
  // marks the reward instead.
  ASSERT_TRUE(harness.StepUntil([&] { return fade->alpha() < 1; }, 1, kFrame)) << "the reward starts the fade";
  // An alpha below 1 first shows a frame after the fade began. If it is seen at 0.50 s, the reward
  // is counted from 0.49 s.
  const double rewardAt = Now() - kFrame;
  ASSERT_TRUE(harness.StepUntil([&] { return Gold() > 0; }, 3, kFrame));
  EXPECT_NEAR(Now() - rewardAt, GoldCtr::kFadeSeconds, 0.015) << "sooner than the flight's " << kFlight << " s";
  EXPECT_EQ(coins()->position(), rest) << "never moved";
  harness.Step(1, kFrame);
  EXPECT_EQ(Gold(), 10);
  EXPECT_NEAR(fade->alpha(), 1, 1e-4) << "back on the offer";
}

TEST_F(GoldShopPlayTest, TheCoinsReachTheCounterGrownAndFadeThere) {
  Show();
  Watch();
  WaitForTheReward();
  const engine::Vec3 counter = harness.Find(testing::kGoldCounter)->position();
  harness.Step(GoldCtr::kFlySeconds, kFrame);
  EXPECT_NEAR(coins()->position().x, counter.x, 1);
  EXPECT_NEAR(coins()->position().y, counter.y, 1);
  EXPECT_NEAR(coins()->localScale().x, GoldCtr::kFlyScale, 0.01);
  EXPECT_GT(coins()->GetComponent<engine::CanvasGroup>()->alpha(), 0.8f);
  // Stops two frames short of the end of the fade, when the coins are almost gone but the gold
  // must still be unpaid.
  harness.Step(GoldCtr::kFadeSeconds - 2 * kFrame, kFrame);
  EXPECT_LT(coins()->GetComponent<engine::CanvasGroup>()->alpha(), 0.15f);
  EXPECT_EQ(Gold(), 0);
}

TEST_F(GoldShopPlayTest, TwoRewardsInQuickSuccessionEachPayTen) {
  Show();
  Watch();
  harness.Step(0.1, kFrame);
  Watch();
  EXPECT_EQ(ads->shown.size(), 2u);
  // Waits a whole flight plus half a second, by which time both rewards must have paid: 2 times 10
  // is 20.
  harness.Step(0.3 + kFlight + 0.2, kFrame);
  EXPECT_EQ(Gold(), 20);
  EXPECT_EQ(GoldSounds(), 2);
  harness.Step(1, kFrame);
  EXPECT_EQ(Gold(), 20);
  EXPECT_NEAR(coins()->position().x, origin().x, 0.01);
}

TEST_F(GoldShopPlayTest, ClosingTheShopDuringAFlightStillPaysOnTime) {
  Show();
  Watch();
  WaitForTheReward();
  const double rewardAt = Now();
  harness.Step(0.5, kFrame);
  // Closing makes the panel inactive in mid-flight, so the payment must not need an active panel.
  ASSERT_TRUE(harness.Tap(Path("btn_close")));
  EXPECT_FALSE(panel()->activeSelf());
  ASSERT_TRUE(harness.StepUntil([&] { return Gold() > 0; }, 3, kFrame));
  EXPECT_NEAR(Now() - rewardAt, kFlight, 0.02);
  harness.Step(1);
  EXPECT_EQ(Gold(), 10);

  Show();  // open again: the coins wait on their offer
  EXPECT_NEAR(coins()->position().x, origin().x, 0.01);
  EXPECT_NEAR(coins()->GetComponent<engine::CanvasGroup>()->alpha(), 1, 1e-4);
}

TEST_F(GoldShopPlayTest, LeavingTheSceneDuringAFlightPaysItOnce) {
  Show();
  Watch();
  WaitForTheReward();
  harness.Step(0.5, kFrame);
  harness.LoadScene(testing::kOtherScene);
  // One frame after the load the gold is already expected, so leaving must bring the payment
  // forward. The two seconds below would reveal a second one.
  harness.Frame();
  EXPECT_EQ(Gold(), 10);
  harness.Step(2);
  EXPECT_EQ(Gold(), 10);
}

TEST_F(GoldShopPlayTest, ACancelOfEveryTweenDuringAFlightStillPaysAndPutsTheCoinsBack) {
  Show();
  Watch();
  WaitForTheReward();
  harness.Step(0.5, kFrame);
  // This also ends the coins' own tweens, so payment and reset must not depend on those running to
  // their end.
  engine::tween::KillAll();  // as the tutorial's hand does when it stops
  harness.Step(1, kFrame);
  EXPECT_EQ(Gold(), 10);
  EXPECT_NEAR(coins()->position().x, origin().x, 0.01);
}

TEST_F(GoldShopPlayTest, TheShopDestroyedBetweenTheRewardAndItsCallPaysNothing) {
  Show();
  // A held video gives no result until Finish is called, which lets the test choose the moment.
  ads->onShow = Outcome::Held;
  Watch();
  ads->Finish(Outcome::Watched);
  harness.Frame();
  // The scene goes before any flight has begun, so nothing is owed yet. Once the coins are flying,
  // leaving does pay.
  harness.LoadScene(testing::kOtherScene);
  harness.Step(2);
  EXPECT_EQ(Gold(), 0);
}

TEST_F(GoldShopPlayTest, WithoutAVideoTheOfferOnlyClicks) {
  ads->available = false;
  Show();
  Watch();
  harness.Step(2);
  EXPECT_EQ(Gold(), 0);
  EXPECT_TRUE(ads->shown.empty());
  EXPECT_EQ(harness.audio().Count("click"), 1);
  EXPECT_NEAR(coins()->position().y, origin().y, 0.01);
}

}  // namespace
}  // namespace game
