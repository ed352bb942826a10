// The real program with --autoplay starts on the home screen, presses play, and plays the tutorial
// and then numbered levels by itself, headless; with --autoplay-versus it fills in the profile and
// wins versus matches; the two together are refused.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/testing/TempDir.h"

namespace game {
namespace {

// Each test runs the built program through the shell on a fresh temporary data folder, waits for
// it to end, and judges it by its exit code and by what it left there. The two playing runs are
// checked through the settings.json they saved, the refused one through its error output. The exit
// code is checked before the settings are opened, and a run that failed puts its log into the test
// message.
TEST(AutoPlaySmokeTest, HeadlessAutoplayGoesFromTheHomeScreenThroughTheTutorialAndSeveralLevels) {
  engine::testing::TempDir dir;
  const std::string command = std::string(QUILVANE_BINARY) +
                              " --headless --run-for 60 --autoplay --seed 5 --data-dir '" + dir.path().string() +
                              "' > '" + (dir.path() / "log.txt").string() + "' 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << std::ifstream(dir.path() / "log.txt").rdbuf();
  std::ifstream file(dir.path() / "settings.json");
  ASSERT_TRUE(file.good());
  const auto settings = nlohmann::json::parse(file);
  // The defaults are failing values: a missing GUIDE reads as 0 and a missing Level as 1, so a run
  // that saved nothing cannot pass.
  EXPECT_EQ(settings.value("GUIDE", 0), 1);
  EXPECT_GE(settings.value("Level", 1), 4) << "about five seconds a level";
}

TEST(AutoPlaySmokeTest, HeadlessVersusAutoplayFillsTheProfileAndWinsMatches) {
  engine::testing::TempDir dir;
  const std::string command = std::string(QUILVANE_BINARY) +
                              " --headless --run-for 90 --autoplay-versus --seed 5 --data-dir '" + dir.path().string() +
                              "' > '" + (dir.path() / "log.txt").string() + "' 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << std::ifstream(dir.path() / "log.txt").rdbuf();
  std::ifstream file(dir.path() / "settings.json");
  ASSERT_TRUE(file.good());
  const auto settings = nlohmann::json::parse(file);
  EXPECT_EQ(settings.value("userName", ""), "Autopilot");
  EXPECT_NE(settings.value("userHead", ""), "");
  EXPECT_GE(settings.value("userFirst", 0), 2) << "about twenty seconds a match";
}

TEST(AutoPlaySmokeTest, TheTwoAutoplaySwitchesTogetherAreABadOption) {
  engine::testing::TempDir dir;
  // Only the error output goes to the log here, so the complaint has to be written to stderr to be
  // found below.
  const std::string command = std::string(QUILVANE_BINARY) +
                              " --headless --run-for 1 --autoplay --autoplay-versus --data-dir '" +
                              dir.path().string() + "' 2> '" + (dir.path() / "log.txt").string() + "'";
  const int status = std::system(command.c_str());
  // std::system returns a wait status, not the exit code, and WEXITSTATUS means something only
  // after a normal exit.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 2);
  std::ifstream log(dir.path() / "log.txt");
  const std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("--autoplay-versus"), std::string::npos) << text;
}

}  // namespace
}  // namespace game
