#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/Harness.h"
#include "game/services/AdManager.h"
#include "game/services/testing/FakeRewardedVideoService.h"

namespace game {
namespace {

using engine::testing::Harness;
using testing::FakeRewardedVideoService;
using Event = RewardedVideoService::Event;
using EventArgs = RewardedVideoService::EventArgs;

constexpr double kFrame = 0.01;  // 0.3 s is 30 frames

// An ad manager over a scripted service, and counters for the callbacks handed to it.
class AdManagerTest : public ::testing::Test {
 protected:
  AdManagerTest() {
    AdManager::UseService(fake);
    ads = &AdManager::Instance();
    harness.Frame(kFrame);  // the ad manager starts
  }

  struct Counts {
    int reward = 0, noVideo = 0, load = 0;
  };
  AdManager::Action Count(int& counter) {
    return [&counter] { ++counter; };
  }
  void Show(const std::string& key, Counts& c) { ads->ShowRAD(key, Count(c.reward), Count(c.noVideo), Count(c.load)); }
  void Frames(int n) { harness.StepFrames(n, kFrame); }

  Harness harness;
  std::shared_ptr<FakeRewardedVideoService> fake = std::make_shared<FakeRewardedVideoService>();
  AdManager* ads = nullptr;
};

TEST_F(AdManagerTest, StartsTheServiceWithItsKeyThenSubscribesInOrderThenTracksTheNetwork) {
  const std::vector<std::string> expected = {"Init a7e40f19 rewardedvideo,interstitial,banner",
                                             "Subscribe opened",
                                             "Subscribe closed",
                                             "Subscribe availability changed",
                                             "Subscribe started",
                                             "Subscribe ended",
                                             "Subscribe rewarded",
                                             "Subscribe show failed",
                                             "TrackNetworkState 1"};
  EXPECT_EQ(fake->calls, expected);
  EXPECT_EQ(ads->AD_APP_KEY, "a7e40f19");

  ads->OnApplicationPause(true);
  ads->OnApplicationPause(false);
  EXPECT_EQ(fake->calls.back(), "Pause 0");
  EXPECT_EQ(fake->calls[fake->calls.size() - 2], "Pause 1");
}

TEST(AdManagerSettingsTest, TheApplicationKeyComesFromTheSettingsFile) {
  Harness harness;
  std::ofstream(harness.dataDir() / "ads.json") << R"({"appKey": "0badf00d"})";
  auto fake = std::make_shared<FakeRewardedVideoService>();
  AdManager::UseService(fake);
  AdManager::Instance();
  harness.Frame();
  ASSERT_FALSE(fake->calls.empty());
  EXPECT_EQ(fake->calls.front(), "Init 0badf00d rewardedvideo,interstitial,banner");
}

TEST_F(AdManagerTest, AShowForAnUnregisteredKeyOnlyRegistersItAndASecondShowPlays) {
  fake->available = false;
  Counts first;
  Show("addGold", first);
  Frames(60);
  EXPECT_TRUE(AdManager::rads.contains("addGold"));
  EXPECT_TRUE(fake->shown.empty());
  EXPECT_EQ(first.noVideo, 0) << "the caller gets no callback, not even the no-video one";
  EXPECT_EQ(first.reward, 0);

  fake->available = true;
  Counts second;
  Show("addGold", second);
  EXPECT_EQ(fake->shown, std::vector<std::string>{"addGold"});
  Frames(31);
  EXPECT_EQ(second.reward, 1);
  EXPECT_EQ(second.noVideo, 0);
  EXPECT_EQ(first.reward, 0);
}

TEST_F(AdManagerTest, TheRewardGoesToTheRequestOfTheLaterShowOnly) {
  Counts gold, daily;
  ads->AddRAD(std::string(AdManager::addGold), {});
  ads->AddRAD(std::string(AdManager::signdouble), {});
  fake->onShow = FakeRewardedVideoService::Outcome::Held;
  Show("addGold", gold);
  fake->available = true;  // a second video is ready before the first one's reward came
  Show("signdouble", daily);
  // The first video's reward arrives late and names its own placement: it still pays the later request.
  fake->Fire(Event::Rewarded, EventArgs::Placement("addGold"));
  Frames(31);
  EXPECT_EQ(daily.reward, 1);
  EXPECT_EQ(gold.reward, 0);

  // The key was cleared with the reward: the second video's own reward pays nobody.
  fake->Finish(FakeRewardedVideoService::Outcome::Watched);
  Frames(31);
  EXPECT_EQ(daily.reward, 1);
  EXPECT_EQ(gold.reward, 0);
}

TEST_F(AdManagerTest, ARewardedEventWithoutAPendingRegisteredShowDoesNothing) {
  Counts c;
  ads->AddRAD("addGold", {});
  Show("addGold", c);  // watched and paid: the request keeps its reward callback
  Frames(31);
  ASSERT_EQ(c.reward, 1);
  fake->Fire(Event::Rewarded, EventArgs::Placement("addGold"));  // nothing is asked to show now
  Frames(31);
  EXPECT_EQ(c.reward, 1);

  fake->onShow = FakeRewardedVideoService::Outcome::Held;
  Show("addGold", c);
  ads->RomoveRad("addGold");
  fake->Finish(FakeRewardedVideoService::Outcome::Watched);  // names a request that is gone
  Frames(40);
  EXPECT_EQ(c.reward, 1);
  EXPECT_FALSE(AdManager::rads.contains("addGold"));
}

// A panel's callbacks capture the panel. It may be destroyed (a scene load) between the reward
// and the delayed call; the call must then be dropped, not run into freed memory.
struct PanelCounter final : engine::Component {
  int rewards = 0, loads = 0;
};

TEST_F(AdManagerTest, ACallbackWhoseOwnerWasDestroyedMeanwhileIsDropped) {
  engine::GameObject* panel = engine::GameObject::Create("PanelComplete");
  auto* counter = panel->AddComponent<PanelCounter>();
  int paid = 0;  // outside the panel, so a call that should have been dropped shows in any build
  ads->AddRAD("addGold", AdManager::Action(counter, [counter] { ++counter->loads; }));
  fake->onShow = FakeRewardedVideoService::Outcome::Held;
  ads->ShowRAD("addGold", AdManager::Action(counter, [counter, &paid] { ++counter->rewards, ++paid; }), {},
               AdManager::Action(counter, [counter] { ++counter->loads; }));
  Frames(31);
  ASSERT_EQ(counter->loads, 2) << "registration and the show each found the video";

  fake->Finish(FakeRewardedVideoService::Outcome::Watched);  // the reward call now waits 0.3 s
  Frames(2);
  engine::GameObject::Destroy(panel);  // a scene load takes the panel away meanwhile
  int plain = 0;
  ads->AddRAD("signdouble", Count(plain));  // an unowned call in the same wait still runs
  Frames(40);
  EXPECT_EQ(paid, 0);
  EXPECT_EQ(plain, 1);
}

TEST_F(AdManagerTest, AnOwnedCallbackRunsWhileItsOwnerLives) {
  engine::GameObject* panel = engine::GameObject::Create("PanelGold");
  auto* counter = panel->AddComponent<PanelCounter>();
  ads->AddRAD("addGold", {});
  ads->ShowRAD("addGold", AdManager::Action(counter, [counter] { ++counter->rewards; }), {}, {});
  Frames(31);
  EXPECT_EQ(counter->rewards, 1);
}

TEST_F(AdManagerTest, TheLongFormsKeepTheKeyApartFromThePlacement) {
  fake->capped.insert("addGold");
  int registered = 0;
  ads->AddRAD("shopGold", "addGold", Count(registered));
  Counts c;
  ads->ShowRAD("shopGold", "addGold", Count(c.reward), Count(c.noVideo), Count(c.load));
  Frames(31);
  EXPECT_EQ(registered + c.load, 0) << "the cap is asked of the placement, not of the key";
  EXPECT_EQ(c.noVideo, 1);
  EXPECT_FALSE(AdManager::rads.contains("addGold"));
  EXPECT_EQ(AdManager::rads.at("shopGold").ADID, "addGold");

  fake->capped.clear();
  ads->ShowRAD("shopGold", "addGold", Count(c.reward), Count(c.noVideo), Count(c.load));
  Frames(31);
  EXPECT_EQ(fake->shown, std::vector<std::string>{"addGold"});
  EXPECT_EQ(c.reward, 1);
}

TEST_F(AdManagerTest, LoadCallbacksRunAtEveryCheckThatFindsAVideoIncludingJustBeforeAShow) {
  int load = 0;
  ads->AddRAD("addGold", Count(load));  // registration
  ads->AddRAD("addGold", Count(load));  // a later panel registers again
  fake->Fire(Event::AvailabilityChanged, EventArgs::Availability(true));
  fake->Fire(Event::Ended);
  Frames(31);
  EXPECT_EQ(load, 4);

  Counts c;
  Show("addGold", c);  // the request's new load callback runs, then the video plays
  Frames(31);
  EXPECT_EQ(c.load, 2) << "once before the video, once when the next one is available";
  EXPECT_EQ(c.reward, 1);
  EXPECT_EQ(load, 4) << "the earlier load callback was replaced";
}

TEST_F(AdManagerTest, AvailabilityAndVideoEndedEventsAskTheServiceForEveryRequest) {
  fake->available = false;
  int gold = 0, daily = 0, capped = 0;
  ads->AddRAD("addGold", Count(gold));
  ads->AddRAD("signdouble", Count(daily));
  ads->AddRAD("back", Count(capped));
  fake->capped.insert("back");
  Frames(31);
  ASSERT_EQ(gold + daily + capped, 0);

  // The event's flag says "none", but the service now has one: each request asks for itself.
  fake->available = true;
  fake->Fire(Event::AvailabilityChanged, EventArgs::Availability(false));
  Frames(31);
  EXPECT_EQ(gold, 1);
  EXPECT_EQ(daily, 1);
  EXPECT_EQ(capped, 0) << "a capped placement has no video to load";

  fake->Fire(Event::Ended);
  fake->available = false;
  fake->Fire(Event::AvailabilityChanged, EventArgs::Availability(true));  // checked when raised
  Frames(31);
  EXPECT_EQ(gold, 2);
  EXPECT_EQ(daily, 2);
}

TEST_F(AdManagerTest, WithoutAVideoTheNoVideoCallbackRunsAfterAShortRealWaitEvenWithGameTimeStill) {
  struct Case {
    bool available, capped;
  };
  for (const Case& c : {Case{false, false}, Case{true, true}, Case{false, true}}) {
    SCOPED_TRACE(::testing::Message() << "available " << c.available << ", capped " << c.capped);
    fake->available = c.available;
    fake->capped.clear();
    if (c.capped) fake->capped.insert("addGold");
    ads->AddRAD("addGold", {});
    harness.engine().time().SetMaximumDeltaTime(1e-9);  // game time stands still
    const double gameTime = harness.engine().time().time();
    Counts counts;
    Show("addGold", counts);
    Frames(29);
    EXPECT_EQ(counts.noVideo, 0);
    Frames(2);
    EXPECT_EQ(counts.noVideo, 1);
    EXPECT_EQ(counts.reward, 0);
    EXPECT_TRUE(fake->shown.empty());
    EXPECT_LT(harness.engine().time().time() - gameTime, 1e-6);
    harness.engine().time().SetMaximumDeltaTime(0);
  }
}

TEST_F(AdManagerTest, AFailedShowCallsNeitherTheRewardNorTheNoVideoCallback) {
  ads->AddRAD("addGold", {});
  fake->onShow = FakeRewardedVideoService::Outcome::Failed;
  Counts c;
  Show("addGold", c);
  Frames(60);
  EXPECT_EQ(fake->shown.size(), 1u);
  EXPECT_EQ(c.reward + c.noVideo, 0);
}

TEST_F(AdManagerTest, AThrowingCallbackIsLoggedAndTheAdManagerCarriesOn) {
  engine::Log::Capture log;
  ads->AddRAD("addGold", [] { throw std::runtime_error("the panel is gone"); });
  ads->AddRAD("back", [] { throw 42; });
  Frames(31);
  // Both are caught by the ad manager itself, not left to end their routine.
  EXPECT_EQ(log.lines(), (std::vector<std::string>{"ad callback failed: the panel is gone", "ad callback failed"}));

  Counts c;
  Show("addGold", c);
  Frames(31);
  EXPECT_EQ(c.reward, 1);
  EXPECT_EQ(c.load, 2);
}

TEST(AdManagerSceneTest, PendingCallbacksRunAcrossASceneLoad) {
  Harness::Options options;
  options.registerScenes = [](engine::SceneManager& scenes) {
    scenes.Register("First", [] {});
    scenes.Register("Second", [] {});
  };
  Harness harness(options);
  harness.LoadScene("First");
  AdManager::UseService(std::make_shared<FakeRewardedVideoService>());
  int reward = 0;
  AdManager::Instance().AddRAD("addGold", {});
  harness.Frame();
  AdManager::Instance().ShowRAD("addGold", [&] { ++reward; }, {}, {});
  engine::Scenes::Load("Second");
  harness.Step(0.5);
  EXPECT_EQ(reward, 1);
}

TEST(AdManagerSceneTest, APlacedAdManagerAskedForBeforeItWakesIsAlreadyConnected) {
  auto fake = std::make_shared<FakeRewardedVideoService>();
  int load = 0;
  Harness::Options options;
  options.registerScenes = [&](engine::SceneManager& scenes) {
    scenes.Register("Home", [&] {
      engine::GameObject::Create("AdManager")->AddComponent<AdManager>();
      AdManager::Instance().AddRAD("addGold", [&] { ++load; });  // a panel built after it
    });
  };
  Harness harness(options);
  AdManager::UseService(fake);
  harness.LoadScene("Home");
  harness.Step(0.5);
  EXPECT_EQ(load, 1);
  EXPECT_EQ(harness.Find("AdManager")->GetComponent<AdManager>(), &AdManager::Instance());
}

}  // namespace
}  // namespace game
