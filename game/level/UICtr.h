// The head-up display that both level scenes share, on "UI": the gold and level labels, the
// pulsing light, the in-level buttons, the hooks of the board model and the standings, and the
// start of the level-complete flow. What a versus scene makes of the hooks, its race decides.
#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/HudHooks.h"
#include "game/level/VersusHudHooks.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class GuideHooks;
class RaceHooks;

// In the versus scene ("mainPanel" carries the race) the hooks hand on to it: progress, the next
// round, the end of the match, the status rows; elsewhere they take the solo path.
class UICtr final : public engine::Component, public HudHooks, public VersusHudHooks {
 public:
  // Layout.
  engine::Ref<engine::GameObject> line;
  engine::Ref<engine::GameObject> BottomBtn;
  engine::Ref<engine::Text> TvCoin;
  engine::Ref<engine::Text> TvLevel;  // may be absent
  engine::Ref<engine::GameObject> BtnShare;
  engine::Ref<engine::Image> LightIvO;
  engine::Ref<engine::GameObject> GoldPannel;  // the gold shop, hidden until asked for

  // The name of the delayed call of GONextLevel.
  static constexpr std::string_view kNextLevelCall = "GONextLevel";

  // Board model hooks.
  void StepOne() override;
  void Success() override;
  void LightShowOrStop(bool show) override;
  void StartGuide(int i) override;

  // Versus hooks.
  void GONextLevel();
  void RobotSuccess() override;
  void RobotSort() override;

  void ItemPannelHiden();

  // Buttons.
  void OnBackClick();
  void DoneBackClick();
  void OnRefreshClick();
  void OnHelpClick();
  void OnSettingClick();
  void OnAddGoldClick();
  void OnShareClick();

  // What the share button hands to the share sheet.
  static constexpr std::string_view kShareText = "I'm playing Quilvane. It's really wonderful! Let's play together! ";

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  // The race on the board panel, or null in the solo scene.
  RaceHooks* race() const;
  // The tutorial's guidance on the board panel, or null.
  GuideHooks* guide() const;
  void SoloSuccess();
  // The hint while the tutorial runs: the guided piece, placed once the hand has gone.
  void HelpTutorial(int balance);

  bool lightShow = false;
  engine::Ref<engine::GameObject> itemPanel;
  engine::Ref<engine::GameObject> mainPanel;
  engine::Ref<engine::GameObject> SettingPannel;
  engine::Ref<engine::GameObject> CompletePannel;
};

}  // namespace game
