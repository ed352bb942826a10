// The daily reward panel: pays gold once a day, growing over a streak of days and doubled after a
// video, flies a coin from the day's tile to the gold counter, and slides its content in and out.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/app/AppUtil.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

class DailyItemCtr;

class DailyCtr final : public engine::Component {
 public:
  // Layout.
  engine::Ref<engine::Button> btDouble;               // disabled until a rewarded video is available
  std::vector<engine::Ref<DailyItemCtr>> dailyItems;  // tile i stands for day index i
  engine::Ref<engine::GameObject> toGold;
  engine::Ref<engine::GameObject> panelContent;
  engine::Ref<engine::Text> tvSubtitle;  // its scene text, or kClaimedToday once today is claimed

  void OnClickClaim();
  void OnClickDoubleClaim();
  void OnClickClose();

  // The gold a claim pays on day index d (0-based) without the video: it grows up to the sixth
  // day and stays there; a streak counter c claims day index min(c, AppUtil::DailyLastGrowingDay).
  static constexpr int DayGold(int dayIndex) {
    return AppUtil::DailyFirstGold + AppUtil::DailyGrowthGold * std::min(dayIndex, AppUtil::DailyLastGrowingDay);
  }
  // The calendar's tiles; the last stands for the seventh day of a streak and every one after,
  // so the streak counter counts up to it.
  static constexpr int kDays = 7;
  static constexpr std::string_view kClaimedToday = "Claimed! Come back tomorrow for more gold.";
  // How many tiles show as claimed, and which one is today's: the tile today's claim pays from,
  // or paid from. A streak past the last tile shows it open again until today's claim.
  static int ClaimedTiles();
  static int TodaysTile();

  // Where the hidden content waits, so that the next showing slides in from the left.
  static constexpr float kHiddenX = -750;
  static constexpr float kHideSeconds = 0.5f;
  static constexpr float kFlightSeconds = 0.5f;
  static constexpr float kFlightScale = 2;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

 private:
  // Stores the claim of `date`, paying the day's gold times multiplier, then flies the coin;
  // nothing when that date has been claimed already.
  void Claim(const std::string& date, int multiplier);
  void GoldFlight(int dayIndex);
  void EnableDouble();

  std::string subtitle_;  // tvSubtitle's scene text
};

}  // namespace game
