/*
 * Checks the analytics wrapper from outside: what it reports for a remote switch, which events it
 * sends and when its play-time timer fires. Each test hands over a service before it first asks
 * for the instance, and the first frame then starts the wrapper and its dependency check. The
 * recording service leaves that check open until the test completes it from another thread, so the
 * switch can be read before, during and after it. The last test uses the local service and a real
 * file instead.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/testing/Harness.h"
#include "game/app/AppUtil.h"
#include "game/services/GoogleHelper.h"
#include "game/services/LocalAnalyticsService.h"
#include "game/services/testing/RecordingAnalyticsService.h"

namespace game {
namespace {

using engine::testing::Harness;
using testing::RecordingAnalyticsService;
using Status = AnalyticsService::DependencyStatus;

// The analytics wrapper over a recording service whose start-up check waits for the test.
class GoogleHelperTest : public ::testing::Test {
 protected:
  // No frame is run here, so a test can still look at the wrapper before it starts.
  GoogleHelperTest() {
    GoogleHelper::UseService(service);
    helper = &GoogleHelper::Instance();
  }
  // The check completes on a thread of its own, as the real service's may.
  void CompleteCheckOnAWorker(Status status) {
    std::thread worker([&] { EXPECT_TRUE(service->CompleteDependencyCheck(status)); });
    // Joining before the return means that whatever the completion did on the worker is finished
    // and visible to the test's next line.
    worker.join();
  }

  // Declared first, so the harness outlives the other members; the helper pointer owns nothing.
  Harness harness;
  std::shared_ptr<RecordingAnalyticsService> service = std::make_shared<RecordingAnalyticsService>();
  GoogleHelper* helper = nullptr;
};

TEST_F(GoogleHelperTest, TheSwitchReadsFalseUntilTheCheckSucceedsThenFollowsTheFetchedValue) {
  service->SetRemoteValue("willRemove", true);
  EXPECT_FALSE(helper->GetBoolConfig("willRemove")) << "before the wrapper starts";
  harness.Frame();
  ASSERT_TRUE(service->checkRequested());
  EXPECT_FALSE(helper->GetBoolConfig("willRemove")) << "while the check is under way";
  // ShowRate is the reverse of the switch: true as long as "willRemove" reads false.
  EXPECT_TRUE(AppUtil::ShowRate());

  CompleteCheckOnAWorker(Status::Available);
  // No frame passes between the completion and this read: the defaults, the fetch and the new
  // value are all in place once the callback has returned.
  EXPECT_TRUE(helper->GetBoolConfig("willRemove"));
  EXPECT_EQ(service->defaults(), (std::map<std::string, bool>{{"willRemove", false}}));
  EXPECT_EQ(service->fetches(), std::vector<std::chrono::seconds>{std::chrono::hours(1)});
  EXPECT_FALSE(AppUtil::ShowRate()) << "the shell asks the wrapper through the remote switch";
}

// Outside the fixture: each case needs a service that holds the value before any wrapper exists.
TEST(GoogleHelperHeldValueTest, TheSwitchReadsFalseUntilTheServiceIsReadyEvenWhenItHoldsTrueAlready) {
  // The service holds true from the start in both passes, so the false readings have to come from
  // the wrapper. After Available the switch reads true and ShowRate false; after
  // UnavailablePermission both stay as they were.
  for (const Status status : {Status::Available, Status::UnavailablePermission}) {
    SCOPED_TRACE(AnalyticsService::Name(status));
    Harness harness;
    auto held = std::make_shared<RecordingAnalyticsService>();
    held->SetHeldValue("willRemove", true);
    held->SetRemoteValue("willRemove", true);  // and the fetch brings it again
    GoogleHelper::UseService(held);
    GoogleHelper& wrapper = GoogleHelper::Instance();
    EXPECT_FALSE(wrapper.GetBoolConfig("willRemove")) << "before the wrapper starts";
    harness.Frame();
    EXPECT_FALSE(wrapper.GetBoolConfig("willRemove")) << "while the check is under way";
    EXPECT_TRUE(AppUtil::ShowRate());
    const engine::Log::Capture log;
    std::thread([&] { EXPECT_TRUE(held->CompleteDependencyCheck(status)); }).join();
    const bool ready = status == Status::Available;
    EXPECT_EQ(wrapper.GetBoolConfig("willRemove"), ready);
    EXPECT_EQ(AppUtil::ShowRate(), !ready);
  }
}

TEST_F(GoogleHelperTest, AFailedCheckLogsItsStatusAndLeavesTheSwitchOffForTheRun) {
  service->SetRemoteValue("willRemove", true);
  harness.Frame();
  engine::Log::Capture log;
  CompleteCheckOnAWorker(Status::UnavailablePermission);
  EXPECT_TRUE(log.Contains("UnavailablePermission"));
  EXPECT_FALSE(helper->GetBoolConfig("willRemove"));
  EXPECT_TRUE(service->fetches().empty());
  // A further second of frames gives a retry or a late fetch the chance to show itself; the switch
  // has to stay off.
  harness.Step(1);
  EXPECT_FALSE(helper->GetBoolConfig("willRemove"));
  EXPECT_TRUE(AppUtil::ShowRate());

  helper->ShareEvent();
  EXPECT_EQ(service->events(), std::vector<std::string>{"share"}) << "events still reach the service";
}

TEST_F(GoogleHelperTest, ShareAndRateEventsGoOutByName) {
  helper->ShareEvent();
  helper->RateEvent();
  // The number is appended to "online" as it is, so 15 gives "online15".
  helper->TimeEvent(15);
  EXPECT_EQ(service->events(), (std::vector<std::string>{"share", "rate", "online15"}));
}

TEST_F(GoogleHelperTest, PlayTimeEventsGoOutJustAfterEveryThreeHundredSecondsOfGameTime) {
  helper->StartTime();
  struct Mark {
    double at;  // game time reached, in frames of 1/60 s
    size_t sent;
  };
  // The names run one interval behind the clock: "online0" goes out just after 300 s, "online5"
  // just after 600 s and "online10" just after 900 s. At the round marks themselves the event has
  // not gone out yet.
  const Mark marks[] = {{300, 0}, {300.05, 1}, {600, 1}, {600.1, 2}, {900, 2}, {900.1, 3}};
  for (const Mark& mark : marks) {
    // Stepping by the distance from the time really reached, not from the previous mark, keeps the
    // rounding to whole frames from adding up.
    harness.Step(mark.at - harness.engine().time().time());
    SCOPED_TRACE(::testing::Message() << "at " << harness.engine().time().time());
    EXPECT_EQ(service->events().size(), mark.sent);
  }
  EXPECT_EQ(service->events(), (std::vector<std::string>{"online0", "online5", "online10"}));
}

TEST_F(GoogleHelperTest, ALongFrameGapSendsOneEventNotSeveral) {
  helper->StartTime();
  harness.Frame();
  // This one frame spans three full intervals of 300 s but sends a single event, and the surplus
  // is dropped: the wait starts over, so 299 s later there is still one event and after 2 s more
  // the second goes out.
  harness.Frame(1000);
  EXPECT_EQ(service->events(), std::vector<std::string>{"online0"});
  harness.Step(299, 1);
  EXPECT_EQ(service->events().size(), 1u);
  harness.Step(2, 1);
  EXPECT_EQ(service->events(), (std::vector<std::string>{"online0", "online5"}));
}

TEST_F(GoogleHelperTest, TheTimerStaysOffUntilStarted) {
  // Game time that passes before StartTime still counts: the 700 s are already past the first 300
  // s, so the first frame after the start sends "online0".
  harness.Frame(700);
  EXPECT_TRUE(service->events().empty());
  helper->StartTime();
  harness.Frame();
  EXPECT_EQ(service->events(), std::vector<std::string>{"online0"}) << "the first frame of a late start";
}

TEST(GoogleHelperLocalTest, TheLocalServiceReadsTheSwitchFromTheDataFolderOnceItsWorkerIsDone) {
  Harness harness;
  std::ofstream(harness.dataDir() / "remote-config.json") << R"({"willRemove": true})";
  auto local = std::make_shared<LocalAnalyticsService>(harness.dataDir());
  GoogleHelper::UseService(local);
  // Called only to bring the wrapper into being, so that the next frame has something to start.
  GoogleHelper::Instance();
  harness.Frame();                          // starts the check on the service's worker
  local->CheckAndFixDependenciesAsync({});  // a second check waits for the first to finish
  // The test itself neither fetches nor sets a default, so true can only have come from the file
  // through the wrapper's own start-up.
  EXPECT_TRUE(GoogleHelper::Instance().GetBoolConfig("willRemove"));
  EXPECT_FALSE(AppUtil::ShowRate());
}

}  // namespace
}  // namespace game
