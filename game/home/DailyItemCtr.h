// One day tile of the daily reward's calendar: shows, every frame, whether its day of the current
// streak has been claimed (the check mark and the caption colours) and whether it is today's,
// read from the stored streak.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class DailyItemCtr final : public engine::Component {
 public:
  // Layout.
  int dayNum = 0;  // 0-based: tile i of the calendar stands for day index i
  engine::Color signedColor;
  engine::Color unSignedColor;
  engine::Ref<engine::GameObject> goldIcon;  // a copy of it flies when this day is claimed
  engine::Ref<engine::GameObject> trueIcon;
  engine::Ref<engine::Text> tvName;
  engine::Ref<engine::Text> tvGold;

  static constexpr float kTodayScale = 1.08f;
  static constexpr std::string_view kTodayCaption = "Today";

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void ShowClaimed();

  std::string caption_;  // tvName's scene text, for the days that are not today
  bool captionKept_ = false;
};

}  // namespace game
