/*
 * Checks how the advertising settings are read from ads.json in a data folder, with a new
 * temporary folder for each test. The file is taken whole or not at all: a refused one gives the
 * same defaults as an absent one, but also one log line that names it. A log capture has to be
 * opened before the load, because the line is written during it.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/testing/TempDir.h"
#include "game/services/AdSettings.h"

namespace game {
namespace {

class AdSettingsTest : public ::testing::Test {
 protected:
  // The stream lives only for this statement, so the text is on disk before the next one, and
  // opening it replaces what an earlier pass wrote.
  void Write(const std::string& text) { std::ofstream(dir.path() / "ads.json") << text; }
  engine::testing::TempDir dir;
};

TEST_F(AdSettingsTest, WithoutAFileTheDefaultsAreUsedQuietly) {
  engine::Log::Capture log;
  const AdSettings settings = AdSettings::Load(dir.path());
  EXPECT_EQ(settings.appKey, "a7e40f19");
  EXPECT_FLOAT_EQ(settings.loadDelaySeconds, AdSettings::kDefaultLoadDelaySeconds);
  EXPECT_TRUE(settings.caps.empty());
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(AdSettingsTest, AFileSetsTheKeyTheDelayAndTheCaps) {
  Write(R"({"appKey": "0badf00d", "loadDelaySeconds": 0.5, "caps": {"addGold": 3, "signdouble": 0}})");
  const AdSettings settings = AdSettings::Load(dir.path());
  EXPECT_EQ(settings.appKey, "0badf00d");
  EXPECT_FLOAT_EQ(settings.loadDelaySeconds, 0.5f);
  EXPECT_EQ(settings.caps.at("addGold"), 3);
  // A cap of 0 is kept as an entry of its own, unlike a placement the file does not list, which
  // gets none.
  EXPECT_EQ(settings.caps.at("signdouble"), 0);
  EXPECT_FALSE(settings.caps.contains("back"));
}

TEST_F(AdSettingsTest, AMalformedFileIsIgnoredWholeWithOneLogLineThatKeepsTheKeyOut) {
  const std::string cases[] = {
      "",
      "{ not json",
      "[1, 2]",
      R"({"appKey": "SECRET99"})",  // not lowercase hexadecimal
      R"({"appKey": "a7e40f1"})",   // too short
      R"({"appKey": 12345678})",    // not a string
      R"({"loadDelaySeconds": -1, "caps": {"addGold": 3}})",
      R"({"loadDelaySeconds": "2"})",
      R"({"loadDelaySeconds": 61})",
      R"({"caps": ["addGold"]})",
      R"({"caps": {"addGold": 1.5}})",
      R"({"caps": {"addGold": -1}})",
  };
  for (const std::string& text : cases) {
    SCOPED_TRACE(text);
    Write(text);
    engine::Log::Capture log;
    const AdSettings settings = AdSettings::Load(dir.path());
    EXPECT_EQ(settings.appKey, "a7e40f19");
    EXPECT_FLOAT_EQ(settings.loadDelaySeconds, AdSettings::kDefaultLoadDelaySeconds);
    // The case with a delay of -1 also holds a valid cap of 3 for "addGold"; reading the parts one
    // by one would leave that cap behind.
    EXPECT_TRUE(settings.caps.empty());
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("ads.json"), std::string::npos);
    // This has force in the case whose refused key is SECRET99: the log line may name the file but
    // not quote the key.
    EXPECT_EQ(log.lines()[0].find("SECRET99"), std::string::npos);
  }
}

// A FIFO would block the game before its first frame; /dev/zero would be read until memory ran out.
TEST_F(AdSettingsTest, OnlyARegularFileOfAtMostAMegabyteIsRead) {
  const auto path = dir.path() / "ads.json";
  // The oversized file is still valid JSON, padded with 1048576 spaces before its closing brace,
  // so its size alone is the reason to refuse it.
  const std::vector<std::pair<const char*, std::function<void()>>> cases = {
      {"FIFO", [&] { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
      {"device", [&] { std::filesystem::create_symlink("/dev/zero", path); }},
      {"too large", [&] { Write(R"({"loadDelaySeconds": 5)" + std::string(1 << 20, ' ') + "}"); }},
  };
  for (const auto& [name, make] : cases) {
    SCOPED_TRACE(name);
    // mkfifo and create_symlink fail on an existing path, and a write through the link left by the
    // case before would go to the device. Removing takes the link itself, not its target.
    std::filesystem::remove(path);
    make();
    engine::Log::Capture log;
    EXPECT_FLOAT_EQ(AdSettings::Load(dir.path()).loadDelaySeconds, AdSettings::kDefaultLoadDelaySeconds);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("ads.json"), std::string::npos);
  }
}

}  // namespace
}  // namespace game
