// The home screen's top level on "HomeUI": the gold label, the settings, gold shop and daily buttons,
// the play buttons (one locked below level 5), the versus entry, and the daily reward opened by itself.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

class HomeUICtr final : public engine::Component {
 public:
  // Layout.
  engine::Ref<engine::GameObject> panelDaily;
  engine::Ref<engine::GameObject> panelSetting;
  engine::Ref<engine::GameObject> panelGold;
  engine::Ref<engine::GameObject> panelSelectHead;  // may be absent
  engine::Ref<engine::GameObject> panelSearchPK;    // may be absent
  engine::Ref<engine::Text> tvGold;
  engine::Ref<engine::Text> tvPlaySolo;
  engine::Ref<engine::Button> btPlaySolo;

  // The level from which btPlaySolo opens.
  static constexpr int kPlaySoloLevel = 5;

  void OnClickSetting();
  void OnClickAddGold();
  void OnClickDaily();
  void OnClickDailyPlayNow();
  void OnClickPK();

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace game
