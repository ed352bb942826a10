// The real program with --autoplay starts on the home screen, presses play, and plays the tutorial
// and then numbered levels by itself, headless.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/testing/TempDir.h"

namespace game {
namespace {

TEST(AutoPlaySmokeTest, HeadlessAutoplayGoesFromTheHomeScreenThroughTheTutorialAndSeveralLevels) {
  engine::testing::TempDir dir;
  const std::string command = std::string(QUILVANE_BINARY) + " --headless --run-for 60 --autoplay --seed 5 --data-dir '" +
                              dir.path().string() + "' > '" + (dir.path() / "log.txt").string() + "' 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << std::ifstream(dir.path() / "log.txt").rdbuf();
  std::ifstream file(dir.path() / "settings.json");
  ASSERT_TRUE(file.good());
  const auto settings = nlohmann::json::parse(file);
  EXPECT_EQ(settings.value("GUIDE", 0), 1);
  EXPECT_GE(settings.value("Level", 1), 4) << "about five seconds a level";
}

}  // namespace
}  // namespace game
