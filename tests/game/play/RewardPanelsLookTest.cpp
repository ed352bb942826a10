// Screenshots of the daily reward and the gold shop as the player sees them, kept in
// QUILVANE_SHOT_DIR when it is set, with a few spot checks that the panels are really drawn.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/render/Texture.h"
#include "game/app/AppUtil.h"
#include "tests/game/play/RewardPanelsScene.h"

namespace game {
namespace {

using engine::testing::Harness;

// Stores the daily reward's progress where a test needs it, shows one panel, steps time forward,
// takes a screenshot and checks single pixels of it. The clock is fixed at 18:30 local time on 23
// December 2026, so the dates the tests store fall on the day before or on the same day. Shot
// saves the picture and loads it back into shot, which Under samples, so a test calls Shot before
// Under.
class RewardPanelsLookTest : public ::testing::Test, protected testing::RewardPanelsFixture {
 protected:
  RewardPanelsLookTest() { SetNow(Local(2026, 12, 23, 18, 30)); }
  void Shot(const std::string& name) {
    const char* keep = std::getenv("QUILVANE_SHOT_DIR");
    // Without QUILVANE_SHOT_DIR the picture goes into the harness's data directory, so the pixel
    // checks run either way.
    const std::filesystem::path file = (keep ? std::filesystem::path(keep) : harness.dataDir()) / name;
    ASSERT_TRUE(harness.Screenshot(file));
    shot = engine::Texture::FromFile(file);
    ASSERT_TRUE(shot);
  }
  // The pixel under an object's centre, or off it by (dx, dy); canvas (x, y) is pixel (375 + x, 667 - y).
  engine::Pixel Under(const std::string& path, float dx = 0, float dy = 0) const {
    const engine::Vec2 at = Harness::CanvasPoint(harness.Find(path));
    // Canvas y grows upward and pixel rows grow downward, so both y and dy are subtracted: for an
    // object centred at (0, 0), dy 16 reads pixel (375, 651), 16 rows above the centre.
    return shot->PixelAt(static_cast<int>(375 + at.x + dx), static_cast<int>(667 - at.y - dy));
  }
  std::shared_ptr<engine::Texture> shot;
};

TEST_F(RewardPanelsLookTest, TheDailyRewardOnItsSecondDay) {
  engine::Prefs::SetInt(AppUtil::DailyDays, 1);
  // One day claimed, on the day before the fixed clock's date, so the second day is today's.
  engine::Prefs::SetString(AppUtil::DailyDate, "2026:12:22");
  harness.Find(testing::kDailyPath)->SetActive(true);
  harness.Step(1.5);
  Shot("daily-reward.png");
  const std::string body = std::string(testing::kDailyPath) + "/Body/";
  const engine::Pixel claim = Under(body + "btClaim/Caption");
  EXPECT_GT(claim.g, claim.b) << "the green claim button";
  const engine::Pixel check = Under(body + "Day1/IconTrue", 0, 16);
  EXPECT_GT(check.g, check.r) << "day 1 carries its green check";
  const engine::Pixel coin = Under(body + "Day2/IconGold");
  // The margin of 60 asks for a clearly warm colour; white or grey, with red and blue about equal,
  // fails.
  EXPECT_GT(coin.r, coin.b + 60) << "day 2 shows its coin";
}

TEST_F(RewardPanelsLookTest, TheDailyRewardAfterTheSecondDaysClaim) {
  engine::Prefs::SetInt(AppUtil::DailyDays, 2);
  // The clock's own date, so the second claim counts as made today.
  engine::Prefs::SetString(AppUtil::DailyDate, "2026:12:23");
  harness.Find(testing::kDailyPath)->SetActive(true);
  harness.Step(1.5);
  Shot("daily-reward-claimed.png");
  const engine::Pixel check = Under(std::string(testing::kDailyPath) + "/Body/Day2/IconTrue", 0, 16);
  EXPECT_GT(check.g, check.r) << "today's tile, day 2, carries its check";
}

TEST_F(RewardPanelsLookTest, TheGoldShop) {
  harness.Find(testing::kShopPath)->SetActive(true);
  harness.Step(0.5);
  Shot("gold-shop.png");
  const std::string body = std::string(testing::kShopPath) + "/Body/";
  const engine::Pixel coins = Under(body + "Gold_10/coin3");
  EXPECT_GT(coins.r, coins.b + 60) << "the coin stack";
  const engine::Pixel watch = Under(body + "btWatch", 0, -30);
  EXPECT_GT(watch.r, watch.b + 60) << "the orange video button";
}

}  // namespace
}  // namespace game
