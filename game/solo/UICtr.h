// The level scene's head-up display on "UI": the gold and level labels, the pulsing light, the
// undo button, and the hooks through which the board model reports drops, guidance and success.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/HudHooks.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class UICtr final : public engine::Component, public HudHooks {
 public:
  // Layout.
  engine::Ref<engine::GameObject> line;
  engine::Ref<engine::GameObject> BottomBtn;
  engine::Ref<engine::Text> TvCoin;
  engine::Ref<engine::Text> TvLevel;  // may be absent
  engine::Ref<engine::GameObject> BtnShare;
  engine::Ref<engine::Image> LightIvO;
  engine::Ref<engine::GameObject> GoldPannel;  // the gold shop, hidden until asked for

  // Board model hooks.
  void StepOne() override {}
  void Success() override;
  void LightShowOrStop(bool show) override;
  void StartGuide(int i) override;

  void ItemPannelHiden();
  void OnRefreshClick();

  // How long the solved board stays on screen before the next level opens.
  static constexpr float kNextLevelDelay = 1.5f;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  bool lightShow = false;
  engine::Ref<engine::GameObject> itemPanel;
  engine::Ref<engine::GameObject> mainPanel;
  engine::Ref<engine::GameObject> SettingPannel;
  engine::Ref<engine::GameObject> resultPannel;
  engine::Ref<engine::GameObject> CompletePannel;
};

}  // namespace game
