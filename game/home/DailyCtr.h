// The daily reward panel: pays gold once a day, growing over a streak of days and doubled after a
// video, flies a coin from the day's tile to the gold counter, and slides its content in and out.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/app/AppUtil.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {

class DailyItemCtr;

class DailyCtr final : public engine::Component {
 public:
  // Layout.
  engine::Ref<engine::Button> btDouble;  // disabled until a rewarded video is available
  std::vector<engine::Ref<DailyItemCtr>> dailyItems;  // tile i stands for day index i
  engine::Ref<engine::GameObject> toGold;
  engine::Ref<engine::GameObject> panelContent;

  void OnClickClaim();
  void OnClickDoubleClaim();
  void OnClickClose();

  // The gold a claim pays on day index d (0-based) without the video: it grows up to the sixth
  // day and stays there; a streak counter c claims day index min(c, AppUtil::DailyLastGrowingDay).
  static constexpr int DayGold(int dayIndex) {
    return AppUtil::DailyFirstGold + AppUtil::DailyGrowthGold * std::min(dayIndex, AppUtil::DailyLastGrowingDay);
  }

  // Where the hidden content waits, so that the next showing slides in from the left.
  static constexpr float kHiddenX = -750;
  static constexpr float kHideSeconds = 0.5f;
  static constexpr float kFlightSeconds = 0.5f;
  static constexpr float kFlightScale = 2;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  // Stores the claim of `date`, paying the day's gold times multiplier, then flies the coin;
  // nothing when that date has been claimed already.
  void Claim(const std::string& date, int multiplier);
  void GoldFlight(int dayIndex);
  void EnableDouble();
};

}  // namespace game
