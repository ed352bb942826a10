/*
 * Plays house videos through the local rewarded-video service and checks the events it raises and
 * their order. After Init a video loads for the set delay; showRewardedVideo then starts the
 * layer, which ends by time and goes away on Close(), and the close starts the next load. A reward
 * comes with the close, provided the video had ended. Several tests step to just below a time
 * limit and then just above it. The last test sets the layer against a scene load.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/services/LocalRewardedVideoService.h"
#include "game/services/RewardedVideoLayer.h"

namespace game {
namespace {

using engine::testing::Harness;
using Event = RewardedVideoService::Event;

constexpr float kDelay = 1.5f;

// The local service started as the ad manager starts it, with every event written down.
class LocalRewardedVideoServiceTest : public ::testing::Test {
 protected:
  LocalRewardedVideoServiceTest() {
    AdSettings settings;
    settings.loadDelaySeconds = kDelay;
    settings.caps["signdouble"] = 1;
    service = std::make_unique<LocalRewardedVideoService>(settings);
    for (int i = 0; i < RewardedVideoService::kEventCount; ++i) {
      const auto event = static_cast<Event>(i);
      service->Subscribe(event, [this, event](const RewardedVideoService::EventArgs& args) {
        std::string line(RewardedVideoService::Name(event));
        if (event == Event::AvailabilityChanged) line += args.available ? " yes" : " no";
        if (event == Event::Rewarded) line += " " + args.placement;
        events.push_back(line);
      });
    }
    // Init comes after the subscriptions, so no event of the first load can be missed.
    service->Init("a7e40f19", {"rewardedvideo", "interstitial", "banner"});
  }
  // Empties the record while returning it, so a call covers just the events since the one before.
  std::vector<std::string> Take() { return std::exchange(events, {}); }
  // Starts a video and returns the events of its start.
  std::vector<std::string> ShowAfterLoad(const std::string& placement) {
    harness.StepUntil([&] { return service->isRewardedVideoAvailable(); }, kDelay + 1);
    // The extra frame leaves time for the availability event, and Take() then drops it, so the
    // result holds what the show itself raised. Those events come inside the call, since no frame
    // passes before they are read.
    harness.Frame();
    Take();
    service->showRewardedVideo(placement);
    return Take();
  }

  // The service is declared last and so destroyed first, while the harness and the list its
  // callbacks write to still exist.
  Harness harness;
  std::vector<std::string> events;
  std::unique_ptr<LocalRewardedVideoService> service;
};

TEST_F(LocalRewardedVideoServiceTest, AVideoBecomesAvailableAfterTheLoadDelayAndIsAnnouncedOnce) {
  EXPECT_FALSE(service->isRewardedVideoAvailable());
  harness.Step(kDelay - 0.1);
  EXPECT_FALSE(service->isRewardedVideoAvailable());
  EXPECT_TRUE(events.empty());
  harness.Step(0.2);
  EXPECT_TRUE(service->isRewardedVideoAvailable());
  harness.Step(1);
  EXPECT_EQ(events, std::vector<std::string>{"availability changed yes"});
}

TEST_F(LocalRewardedVideoServiceTest, AWatchedVideoRaisesTheEventsOfAMediationServiceInTheirOrder) {
  EXPECT_EQ(ShowAfterLoad("addGold"), (std::vector<std::string>{"opened", "started", "availability changed no"}));
  RewardedVideoLayer* layer = service->layer();
  ASSERT_TRUE(layer && layer->playing());
  EXPECT_FALSE(service->isRewardedVideoAvailable()) << "one video at a time";
  harness.Step(RewardedVideoLayer::kVideoSeconds - 0.1);
  EXPECT_TRUE(Take().empty());
  harness.Step(0.2);
  EXPECT_EQ(Take(), std::vector<std::string>{"ended"});
  // These 3 s are twice the load delay, yet no availability event turns up in the list below, so
  // the next load counts from the close and not from the end of the video.
  harness.Step(3);  // the player takes their time to close it
  layer->Close();
  EXPECT_EQ(Take(), (std::vector<std::string>{"rewarded addGold", "closed"}));
  EXPECT_FALSE(layer->playing());
  harness.Step(kDelay + 0.1);
  EXPECT_EQ(Take(), std::vector<std::string>{"availability changed yes"}) << "the next video loads after each one";
}

TEST_F(LocalRewardedVideoServiceTest, AVideoWaitsWhileTheGameIsAwayAndPlaysOnWhereItStood) {
  ShowAfterLoad("addGold");
  RewardedVideoLayer* layer = service->layer();
  harness.Step(1);
  harness.app().SetPaused(true);
  harness.Step(30);  // half a minute of real time in the background
  harness.app().SetPaused(false);
  harness.Frame();
  EXPECT_NEAR(layer->elapsed(), 1, 0.05) << "the time away does not count";
  EXPECT_TRUE(layer->playing());
  EXPECT_TRUE(Take().empty()) << "not ended behind the player's back";
  // With the second played before the pause this comes to about 0.1 s short of the end, and the
  // next step passes it by about as much.
  harness.Step(RewardedVideoLayer::kVideoSeconds - 1.1);
  EXPECT_TRUE(Take().empty());
  harness.Step(0.2);
  EXPECT_EQ(Take(), std::vector<std::string>{"ended"});
}

TEST_F(LocalRewardedVideoServiceTest, TheVideoClosesFromTwoSecondsOnAndAnEarlyCloseGivesNoReward) {
  ShowAfterLoad("addGold");
  RewardedVideoLayer* layer = service->layer();
  harness.Step(RewardedVideoLayer::kClosableAfterSeconds - 0.1);
  // An early Close() is ignored, not remembered: the layer plays on, and a second call is needed
  // once the limit has passed.
  layer->Close();
  EXPECT_TRUE(layer->playing()) << "too early to close";
  harness.Step(0.2);
  layer->Close();
  EXPECT_FALSE(layer->playing());
  EXPECT_EQ(Take(), std::vector<std::string>{"closed"});
  // Long enough to pass the moment when the closed video would have ended, and to load the next
  // one.
  harness.Step(RewardedVideoLayer::kVideoSeconds);
  EXPECT_EQ(Take(), std::vector<std::string>{"availability changed yes"}) << "no late ended or rewarded event";
}

TEST_F(LocalRewardedVideoServiceTest, APlacementReachesItsCapAndOthersDoNot) {
  EXPECT_FALSE(service->isRewardedVideoPlacementCapped("signdouble"));
  ShowAfterLoad("signdouble");
  harness.Step(RewardedVideoLayer::kVideoSeconds + 0.1);
  service->layer()->Close();
  EXPECT_TRUE(service->isRewardedVideoPlacementCapped("signdouble"));
  EXPECT_FALSE(service->isRewardedVideoPlacementCapped("addGold"));
  // Lets the next video load first, so the failure below comes from the cap and not from a missing
  // video.
  harness.Step(kDelay + 0.1);
  Take();
  service->showRewardedVideo("signdouble");
  EXPECT_EQ(Take(), std::vector<std::string>{"show failed"});
  EXPECT_FALSE(service->layer()->playing());
}

TEST_F(LocalRewardedVideoServiceTest, AVideoClosedEarlyStillCountsTowardsItsPlacementsCap) {
  ShowAfterLoad("signdouble");
  harness.Step(RewardedVideoLayer::kClosableAfterSeconds + 0.1);
  service->layer()->Close();
  ASSERT_FALSE(service->layer()->playing());
  // The fixture caps signdouble at 1, so a single show uses it up, with or without a reward.
  EXPECT_TRUE(service->isRewardedVideoPlacementCapped("signdouble"));
}

TEST_F(LocalRewardedVideoServiceTest, AShowWithoutAVideoFails) {
  service->showRewardedVideo("addGold");
  EXPECT_EQ(Take(), std::vector<std::string>{"show failed"});
  EXPECT_FALSE(service->layer()->playing());
}

TEST(LocalRewardedVideoSceneTest, TheVideoPlaysOnAcrossSceneLoadsAboveTheSceneLoadedUnderIt) {
  int levelClicks = 0;
  Harness::Options options;
  options.registerScenes = [&](engine::SceneManager& scenes) {
    scenes.Register("Home", [] { engine::GameObject::Create("home"); });
    scenes.Register("Level", [&] {
      engine::GameObject* button = engine::GameObject::Create("level");
      // As large as the canvas, so a tap at its centre, (0, 0), lands on this button unless
      // something lies above it.
      button->SetSize({750, 1334});
      button->AddComponent<engine::Image>();
      button->AddComponent<engine::Button>()->onClick.AddListener([&] { ++levelClicks; });
    });
  };
  Harness harness(options);
  harness.LoadScene("Home");
  AdSettings settings;
  settings.loadDelaySeconds = 0;
  LocalRewardedVideoService service(settings);
  bool rewarded = false;
  service.Subscribe(Event::Rewarded, [&](const RewardedVideoService::EventArgs&) { rewarded = true; });
  service.Init("a7e40f19", {});
  harness.Frame();
  service.showRewardedVideo("addGold");
  // Requested once the video is showing, so the level is built after the layer. The layer has to
  // outlive the removal of home and still stay above the newer objects.
  engine::Scenes::Load("Level");
  harness.Step(1);
  ASSERT_NE(harness.Find("level"), nullptr);
  ASSERT_EQ(harness.Find("home"), nullptr);
  harness.Tap(engine::Vec2{0, 0});
  EXPECT_EQ(levelClicks, 0) << "the scene loaded after the layer still lies under it";

  // Together with the second stepped above, this takes the video about a second past its end, so
  // the close pays.
  harness.Step(RewardedVideoLayer::kVideoSeconds);
  ASSERT_NE(service.layer(), nullptr);
  EXPECT_TRUE(service.layer()->ended());
  service.layer()->Close();
  EXPECT_TRUE(rewarded);
  harness.Tap(engine::Vec2{0, 0});
  EXPECT_EQ(levelClicks, 1);
}

}  // namespace
}  // namespace game
