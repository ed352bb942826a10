/*
 * Checks the analytics service that works on two files in a data folder: events are appended to
 * analytics.jsonl, one JSON object a line, and switches are fetched from remote-config.json. A
 * switch is looked up in the fetched values, then in the defaults, and is false if neither has it.
 * The start-up check reports from another thread whether the folder and the event file can be
 * used. Several tests put something else in a file's place, such as a link, a FIFO or a torn line,
 * and expect the service to fall back without waiting or harming what is there.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/testing/FileSizeLimit.h"
#include "engine/testing/TempDir.h"
#include "game/services/LocalAnalyticsService.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using Status = AnalyticsService::DependencyStatus;

class LocalAnalyticsServiceTest : public ::testing::Test {
 protected:
  void WriteRemoteConfig(const std::string& text) { std::ofstream(dir.path() / "remote-config.json") << text; }
  // Reads the file anew at each call. A last line without a line break is returned too, so a torn
  // line counts as a line.
  std::vector<std::string> EventLines() const {
    std::ifstream in(dir.path() / "analytics.jsonl");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  // Runs the start-up check and waits for its completion; also tells whether it ran on another thread.
  static std::pair<Status, bool> Check(LocalAnalyticsService& service) {
    std::promise<std::pair<Status, bool>> outcome;
    // Taken outside the callback, since inside it the call would give the worker's own id.
    const std::thread::id caller = std::this_thread::get_id();
    service.CheckAndFixDependenciesAsync([&](Status status) {
      outcome.set_value({status, std::this_thread::get_id() != caller});
    });
    // get() blocks until the callback has set the outcome, which keeps the locals it captured by
    // reference alive until then.
    return outcome.get_future().get();
  }

  // Has to stay before the service, whose initialiser uses its path; members are destroyed in
  // reverse, so the service goes first.
  engine::testing::TempDir dir;
  LocalAnalyticsService service{dir.path()};
};

TEST_F(LocalAnalyticsServiceTest, EventsAreAppendedAsJsonLinesWithTheirNameAndLocalTime) {
  // A line that was there before the first event shows that the service appends and does not start
  // the file again.
  std::ofstream(dir.path() / "analytics.jsonl") << R"({"event":"rate","time":"2024-01-01T10:00:00+0000"})" << '\n';
  service.LogEvent("online0");
  service.LogEvent("share");
  const std::vector<std::string> lines = EventLines();
  ASSERT_EQ(lines.size(), 3u) << "earlier events are kept";
  const std::regex localTime(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d[+-]\d{4})");
  const std::string names[] = {"rate", "online0", "share"};
  for (size_t i = 0; i < lines.size(); ++i) {
    // With exceptions switched off, a line that cannot be parsed gives a discarded value, which is
    // no object and so stops at the assertion below.
    const nlohmann::json line = nlohmann::json::parse(lines[i], nullptr, false);
    ASSERT_TRUE(line.is_object()) << lines[i];
    EXPECT_EQ(line.value("event", ""), names[i]);
    EXPECT_TRUE(std::regex_match(line.value("time", ""), localTime)) << lines[i];
  }
}

TEST_F(LocalAnalyticsServiceTest, RemoteValuesComeFromTheFileWhenFetchedAndDefaultsStandInForAbsentOnes) {
  // The three names cover the three sources: "willRemove" is in both and the file wins, "other"
  // has only its default, and "unknown" has neither and reads false.
  service.SetDefaults({{"willRemove", false}, {"other", true}});
  WriteRemoteConfig(R"({"willRemove": true})");
  EXPECT_FALSE(service.GetBoolean("willRemove")) << "nothing fetched yet";
  service.Fetch(1h);
  EXPECT_TRUE(service.GetBoolean("willRemove"));
  EXPECT_TRUE(service.GetBoolean("other"));
  EXPECT_FALSE(service.GetBoolean("unknown"));
}

TEST_F(LocalAnalyticsServiceTest, WithoutAFileTheDefaultsHoldQuietly) {
  // The default is true because false is also what an unknown name gives and would prove nothing.
  service.SetDefaults({{"willRemove", true}});
  engine::Log::Capture log;
  service.Fetch(1h);
  EXPECT_TRUE(service.GetBoolean("willRemove"));
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(LocalAnalyticsServiceTest, AMalformedFileGivesTheDefaultsAndOneLogLine) {
  const std::string cases[] = {"{ not json",
                               "[true]",
                               R"({"willRemove": "true"})",
                               R"({"willRemove": 1})",
                               R"({"a": true, "willRemove": null})",
                               ""};
  for (const std::string& text : cases) {
    SCOPED_TRACE(text);
    // A service that has not fetched yet cannot skip the new text on account of the one-hour
    // expiration.
    LocalAnalyticsService fresh(dir.path());
    fresh.SetDefaults({{"willRemove", false}, {"a", false}});
    WriteRemoteConfig(text);
    engine::Log::Capture log;
    fresh.Fetch(1h);
    EXPECT_FALSE(fresh.GetBoolean("willRemove"));
    // In the case where "a" is true and "willRemove" is null, the valid first entry has to be
    // dropped along with the bad second one.
    EXPECT_FALSE(fresh.GetBoolean("a")) << "no half-read file";
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("remote-config.json"), std::string::npos);
  }
}

TEST_F(LocalAnalyticsServiceTest, AFetchWithinTheCacheExpirationKeepsTheValuesInForce) {
  WriteRemoteConfig(R"({"willRemove": true})");
  service.Fetch(1h);
  WriteRemoteConfig(R"({"willRemove": false})");
  // Only moments after the first fetch, an expiration of one hour keeps the old value, although
  // the file now says false. The 0 s below makes any cached value too old, so the file is read
  // again.
  service.Fetch(1h);
  EXPECT_TRUE(service.GetBoolean("willRemove"));
  service.Fetch(0s);
  EXPECT_FALSE(service.GetBoolean("willRemove"));
}

TEST_F(LocalAnalyticsServiceTest, TheCheckCompletesOnAWorkerThreadAndCreatesAMissingDataFolder) {
  LocalAnalyticsService nested(dir.path() / "a" / "b");
  const auto [status, elsewhere] = Check(nested);
  EXPECT_EQ(status, Status::Available);
  EXPECT_TRUE(elsewhere);
  EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "a" / "b"));
}

TEST_F(LocalAnalyticsServiceTest, TheCheckFailsWhereNoDataFolderCanBe) {
  std::ofstream(dir.path() / "taken") << "a file where the folder should be";
  LocalAnalyticsService blocked(dir.path() / "taken");
  EXPECT_EQ(Check(blocked).first, Status::UnavailableMissing);
  // Braces are needed here: with parentheses the line would declare a function.
  LocalAnalyticsService nowhere{std::filesystem::path()};
  EXPECT_EQ(Check(nowhere).first, Status::UnavailableMissing);

  // Opened after the two checks, so that only what the events log is counted.
  engine::Log::Capture log;
  blocked.LogEvent("share");
  blocked.LogEvent("rate");
  EXPECT_EQ(log.lines().size(), 1u) << "a failing write is reported once, not at every event";
}

TEST_F(LocalAnalyticsServiceTest, EventsAreNeverAppendedThroughALink) {
  const auto outside = dir.path() / "outside.txt";
  std::ofstream(outside) << "precious\n";
  // The target exists and can be written, so an append that followed the link would succeed and
  // show up in the text compared below.
  std::filesystem::create_symlink(outside, dir.path() / "analytics.jsonl");
  engine::Log::Capture log;
  service.LogEvent("share");
  service.LogEvent("rate");
  EXPECT_EQ(log.lines().size(), 1u);
  std::ifstream in(outside);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, "precious\n");
  // The folder itself is usable, so the link in the event file's place is reported as a matter of
  // permission, not as something missing.
  EXPECT_EQ(Check(service).first, Status::UnavailablePermission);
}

TEST_F(LocalAnalyticsServiceTest, AFullDiskLeavesNoTornLineAndTheNextEventStartsItsOwn) {
  const std::string earlier = R"({"event":"rate","time":"2024-01-01T10:00:00+0000"})"
                              "\n";
  std::ofstream(dir.path() / "analytics.jsonl") << earlier;
  {
    // The limit leaves room for 10 bytes, less than a whole event line, so the write can begin but
    // not finish. It is lifted at the end of the block, before the next event.
    const engine::testing::FileSizeLimit nearlyFull(earlier.size() + 10);
    service.LogEvent("online5");
  }
  // Back to the exact earlier size: the part that did get written must be cut off again.
  EXPECT_EQ(std::filesystem::file_size(dir.path() / "analytics.jsonl"), earlier.size());
  service.LogEvent("share");
  const std::vector<std::string> lines = EventLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(nlohmann::json::parse(lines[1], nullptr, false).value("event", ""), "share");
}

TEST_F(LocalAnalyticsServiceTest, ALineTornEarlierIsEndedBeforeTheNextEvent) {
  std::ofstream(dir.path() / "analytics.jsonl") << R"({"event":"rate","ti)";
  service.LogEvent("share");
  const std::vector<std::string> lines = EventLines();
  // Without a line break put in first, the new event would run on from the torn text and there
  // would be one unreadable line. The torn line stays, so only the second is parsed.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(nlohmann::json::parse(lines[1], nullptr, false).value("event", ""), "share");
}

TEST_F(LocalAnalyticsServiceTest, ARemoteConfigurationThatIsNoRegularFileIsIgnoredWithoutWaiting) {
  // Opening a FIFO in the ordinary way blocks until the other end is opened, and nobody opens it
  // here: a service that waited would hang the test.
  ASSERT_EQ(::mkfifo((dir.path() / "remote-config.json").c_str(), 0600), 0);
  ASSERT_EQ(::mkfifo((dir.path() / "analytics.jsonl").c_str(), 0600), 0);
  service.SetDefaults({{"willRemove", true}});
  engine::Log::Capture log;
  service.Fetch(1h);
  EXPECT_TRUE(service.GetBoolean("willRemove"));
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].find("remote-config.json"), std::string::npos);
  EXPECT_EQ(Check(service).first, Status::UnavailablePermission) << "the check does not wait for a reader";
}

}  // namespace
}  // namespace game
