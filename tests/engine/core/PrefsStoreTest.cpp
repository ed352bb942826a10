#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/testing/TempDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteText(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

class PrefsStoreTest : public ::testing::Test {
 protected:
  fs::path settings() const { return dir.path() / "settings.json"; }
  testing::TempDir dir;
};

TEST_F(PrefsStoreTest, ValuesSurviveARestartAsAFlatJsonObject) {
  const fs::path dataDir = dir.path() / "not" / "yet" / "there";
  {
    PrefsStore store(dataDir);
    store.SetInt("level", 7);
    store.SetInt("negative", -2147483647 - 1);
    store.SetString("name", "Zoë \"the\" quilter");
    store.SetString("empty", "");
    store.SetInt("overwritten", 1);
    store.SetInt("overwritten", 2);
    EXPECT_TRUE(store.Flush());
  }
  const fs::path file = dataDir / "settings.json";
  auto json = nlohmann::json::parse(ReadText(file));
  ASSERT_TRUE(json.is_object());
  EXPECT_EQ(json.size(), 5u);
  EXPECT_TRUE(json["level"].is_number_integer());
  EXPECT_TRUE(json["name"].is_string());
  EXPECT_FALSE(fs::exists(dataDir / "settings.json.tmp"));

  PrefsStore reopened(dataDir);
  EXPECT_EQ(reopened.GetInt("level"), 7);
  EXPECT_EQ(reopened.GetInt("negative"), -2147483647 - 1);
  EXPECT_EQ(reopened.GetString("name"), "Zoë \"the\" quilter");
  EXPECT_TRUE(reopened.HasKey("empty"));
  EXPECT_EQ(reopened.GetString("empty", "default"), "");
  EXPECT_EQ(reopened.GetInt("overwritten"), 2);
}

TEST_F(PrefsStoreTest, MissingKeysAndKeysOfTheOtherTypeGiveTheDefault) {
  PrefsStore store(dir.path());
  EXPECT_EQ(store.GetInt("missing", 42), 42);
  EXPECT_EQ(store.GetString("missing", "fallback"), "fallback");
  EXPECT_FALSE(store.HasKey("missing"));

  store.SetString("word", "12");
  store.SetInt("number", 5);
  EXPECT_EQ(store.GetInt("word", -1), -1);
  EXPECT_EQ(store.GetString("number", "none"), "none");

  // A key can change type; the old value is gone.
  store.SetInt("word", 3);
  EXPECT_EQ(store.GetInt("word", -1), 3);
  EXPECT_EQ(store.GetString("word", "none"), "none");
}

TEST_F(PrefsStoreTest, DeletionsArePersisted) {
  {
    PrefsStore store(dir.path());
    store.SetInt("a", 1);
    store.SetInt("b", 2);
    store.SetString("c", "three");
    store.Flush();
    store.DeleteKey("a");
    EXPECT_FALSE(store.HasKey("a"));
  }
  {
    PrefsStore store(dir.path());
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_EQ(store.GetInt("b"), 2);
    store.DeleteAll();
  }
  PrefsStore store(dir.path());
  EXPECT_FALSE(store.HasKey("b"));
  EXPECT_FALSE(store.HasKey("c"));
  EXPECT_TRUE(nlohmann::json::parse(ReadText(settings())).empty());
}

TEST_F(PrefsStoreTest, FlushWithNothingChangedWritesNothing) {
  PrefsStore store(dir.path());
  EXPECT_FALSE(store.dirty());
  EXPECT_TRUE(store.Flush());
  EXPECT_FALSE(fs::exists(settings()));

  store.SetInt("coins", 10);
  store.SetString("name", "x");
  EXPECT_TRUE(store.dirty());
  ASSERT_TRUE(store.Flush());
  ASSERT_TRUE(fs::exists(settings()));

  // Remove the file behind the store's back: only a real change may bring it back.
  fs::remove(settings());
  EXPECT_TRUE(store.Flush());
  store.SetInt("coins", 10);     // same value
  store.SetString("name", "x");  // same value
  store.DeleteKey("never-set");
  EXPECT_FALSE(store.dirty());
  EXPECT_TRUE(store.Flush());
  EXPECT_FALSE(fs::exists(settings()));

  store.SetInt("coins", 11);
  EXPECT_TRUE(store.Flush());
  EXPECT_TRUE(fs::exists(settings()));
}

TEST_F(PrefsStoreTest, ReadingAndClosingAnUnchangedStoreDoesNotRewriteTheFile) {
  WriteText(settings(), "{\"a\": 1}");
  {
    PrefsStore store(dir.path());
    EXPECT_EQ(store.GetInt("a"), 1);
    fs::remove(settings());
  }
  EXPECT_FALSE(fs::exists(settings()));
}

struct CorruptCase {
  const char* name;
  std::string content;
};
// Names the case in test listings instead of dumping its bytes.
void PrintTo(const CorruptCase& c, std::ostream* os) { *os << c.name; }

class PrefsCorruptFileTest : public PrefsStoreTest, public ::testing::WithParamInterface<CorruptCase> {};

TEST_P(PrefsCorruptFileTest, IsMovedAsideWithOneLogLineAndTheStoreStartsFromDefaults) {
  WriteText(settings(), GetParam().content);
  Log::Capture log;
  PrefsStore store(dir.path());
  EXPECT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(store.GetInt("a", 9), 9);
  EXPECT_FALSE(store.HasKey("a"));
  EXPECT_FALSE(fs::exists(settings()));
  EXPECT_EQ(ReadText(dir.path() / "settings.json.corrupt"), GetParam().content);

  // The next write starts a good file and keeps the corrupt one for inspection.
  store.SetInt("a", 1);
  EXPECT_TRUE(store.Flush());
  EXPECT_EQ(PrefsStore(dir.path()).GetInt("a"), 1);
  EXPECT_EQ(ReadText(dir.path() / "settings.json.corrupt"), GetParam().content);
  EXPECT_EQ(log.lines().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Files, PrefsCorruptFileTest,
                         ::testing::Values(CorruptCase{"garbage", "\x01\x7f\xfe not json at all"},
                                           CorruptCase{"truncated", "{\"a\": 1, \"b\": \"unfinish"},
                                           CorruptCase{"array", "[1, 2, 3]"}, CorruptCase{"number", "42"},
                                           CorruptCase{"trailing_garbage", "{\"a\": 1} }"}, CorruptCase{"empty", ""}),
                         [](const ::testing::TestParamInfo<CorruptCase>& p) { return std::string(p.param.name); });

TEST_F(PrefsStoreTest, AFolderInPlaceOfTheFileIsMovedAside) {
  fs::create_directories(settings());
  Log::Capture log;
  PrefsStore store(dir.path());
  EXPECT_EQ(log.lines().size(), 1u);
  EXPECT_TRUE(fs::is_directory(dir.path() / "settings.json.corrupt"));
  store.SetInt("a", 1);
  EXPECT_TRUE(store.Flush());
}

TEST_F(PrefsStoreTest, EntriesOfAnotherJsonTypeAreSkippedOneLogLineEach) {
  WriteText(settings(),
            R"({"level": 3, "name": "Ada", "big": 3000000000, "fraction": 1.5, "flag": true,
                "list": [1], "object": {"x": 1}, "nothing": null, "low": -2147483648})");
  Log::Capture log;
  PrefsStore store(dir.path());
  EXPECT_EQ(log.lines().size(), 6u);
  EXPECT_TRUE(log.Contains("fraction"));
  EXPECT_TRUE(log.Contains("big"));
  EXPECT_EQ(store.GetInt("level"), 3);
  EXPECT_EQ(store.GetString("name"), "Ada");
  EXPECT_EQ(store.GetInt("low"), -2147483647 - 1);
  for (const char* skipped : {"big", "fraction", "flag", "list", "object", "nothing"})
    EXPECT_FALSE(store.HasKey(skipped)) << skipped;
  EXPECT_TRUE(fs::exists(settings()));  // a good object is not moved aside
  EXPECT_FALSE(fs::exists(dir.path() / "settings.json.corrupt"));
}

TEST_F(PrefsStoreTest, AFailedWriteIsLoggedOnceKeepsTheValuesAndIsRetried) {
  // A regular file where the data folder should be makes every write fail, even for root.
  const fs::path blocker = dir.path() / "blocker";
  WriteText(blocker, "x");
  PrefsStore store(blocker / "data");
  store.SetInt("coins", 5);
  Log::Capture log;
  EXPECT_FALSE(store.Flush());
  store.SetString("name", "Ada");
  EXPECT_FALSE(store.Flush());
  EXPECT_FALSE(store.Flush());
  EXPECT_EQ(log.lines().size(), 1u);
  EXPECT_TRUE(store.dirty());
  EXPECT_EQ(store.GetInt("coins"), 5);

  fs::remove(blocker);
  EXPECT_TRUE(store.Flush());
  EXPECT_FALSE(store.dirty());
  PrefsStore reopened(blocker / "data");
  EXPECT_EQ(reopened.GetInt("coins"), 5);
  EXPECT_EQ(reopened.GetString("name"), "Ada");
}

TEST_F(PrefsStoreTest, InvalidUtf8IsWrittenReplacedRatherThanLosingTheFile) {
  {
    PrefsStore store(dir.path());
    store.SetInt("coins", 3);
    store.SetString("name", std::string("bad \xff byte"));
    EXPECT_TRUE(store.Flush());
  }
  PrefsStore reopened(dir.path());
  EXPECT_EQ(reopened.GetInt("coins"), 3);
  EXPECT_TRUE(reopened.HasKey("name"));
}

TEST_F(PrefsStoreTest, PrefsFunctionsUseTheRunningEnginesStoreWhichFlushesOnShutdown) {
  VirtualClock clock;
  EngineConfig config;
  config.dataDir = dir.path();
  config.headless = true;
  {
    Engine engine(config, clock);
    Prefs::SetInt("best", 12);
    Prefs::SetString("player", "Ada");
    Prefs::SetInt("gone", 1);
    Prefs::DeleteKey("gone");
    EXPECT_EQ(engine.prefs().GetInt("best"), 12);
    EXPECT_EQ(Prefs::GetString("player"), "Ada");
    EXPECT_EQ(Prefs::GetInt("player", -1), -1);
    EXPECT_FALSE(Prefs::HasKey("gone"));
    EXPECT_FALSE(fs::exists(settings()));  // nothing written until a flush
  }
  Engine engine(config, clock);
  EXPECT_EQ(Prefs::GetInt("best"), 12);
  EXPECT_EQ(Prefs::GetString("player"), "Ada");
}

}  // namespace
}  // namespace engine
