// A home-like scene for the reward panels' tests: the app's services, the home background, a gold
// counter at the top right and the daily reward and gold shop panels, both hidden, flying to it.
#pragma once

#include <ctime>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/testing/Harness.h"
#include "engine/testing/ScopedEnv.h"
#include "game/services/testing/FakeRewardedVideoService.h"

namespace game::testing {

inline constexpr std::string_view kRewardPanelsScene = "RewardPanels";
inline constexpr std::string_view kOtherScene = "Elsewhere";  // an empty scene to leave to
inline constexpr std::string_view kGoldCounter = "HomeUI/GoldPill";
inline constexpr std::string_view kDailyPath = "HomeUI/PanelDaily";
inline constexpr std::string_view kShopPath = "HomeUI/PanelGold";

engine::testing::Harness::Options RewardPanelsOptions();

// The harness on that scene with a scripted video service, in a fixed time zone with a clock
// change, so that calendar days are the same on every machine.
class RewardPanelsFixture {
 public:
  RewardPanelsFixture();
  ~RewardPanelsFixture();

  // A moment of the local clock.
  static std::time_t Local(int year, int month, int day, int hour, int minute, int second = 0);
  void SetNow(std::time_t moment);
  // Loads the scene afresh and lets its components start.
  void Reload();
  int Gold() const;

  std::optional<engine::testing::ScopedEnv> zone{std::in_place, "TZ", "Europe/Berlin"};
  std::shared_ptr<FakeRewardedVideoService> ads = std::make_shared<FakeRewardedVideoService>();
  engine::testing::Harness harness;
};

}  // namespace game::testing
