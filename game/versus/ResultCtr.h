// The versus result panel: "VICTORY" or "DEFEAT" with its picture, the final standings sliding in
// as three rows, on a victory the gold flight and payment, then the next-match and home buttons.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "game/versus/VersusResultHooks.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class ItemCtr;

class ResultCtr final : public engine::Component, public VersusResultHooks {
 public:
  // Layout. The status picture, the title, the gold icon and the buttons fade through a CanvasGroup.
  engine::Ref<engine::GameObject> panelSearchPK;
  engine::Ref<engine::Button> btnBack;
  engine::Ref<engine::Button> btnNext;
  engine::Ref<engine::GameObject> gold;
  engine::Ref<engine::GameObject> gold_origin;
  engine::Ref<engine::GameObject> goldTarget;
  engine::Sprite sSuccess;
  engine::Sprite sFail;
  engine::Ref<engine::Image> ivStatus;
  engine::Ref<engine::GameObject> tvTop;
  engine::Ref<ItemCtr> itemFirst, itemSecond, itemThird;
  engine::Ref<engine::GameObject> firstTarget, secondTarget, thirdTarget;
  engine::Ref<engine::Text> tvResult;

  // The sequence's times, from the call of ShowAnim.
  static constexpr float kStatusFadeSeconds = 0.25f;
  static constexpr float kTitleAt = 1.0f;
  static constexpr float kTitleFadeSeconds = 0.25f;
  static constexpr float kFirstRowAt = 1.25f;
  static constexpr float kRowSeconds = 0.25f;  // each row's slide; the next starts as it ends
  static constexpr float kGoldShowAt = 2.0f;
  static constexpr float kGoldFlightAt = 2.25f;
  static constexpr float kGoldFlightSeconds = 0.5f;
  static constexpr float kPayAt = 2.75f;
  static constexpr float kGoldHideSeconds = 0.1f;
  static constexpr float kGoldResetAt = 3.25f;
  static constexpr float kButtonsAtVictory = 3.35f;
  static constexpr float kButtonsAtDefeat = 2.1f;
  static constexpr float kButtonsFadeSeconds = 1.0f;

  void ConfigStatus(bool won) override;
  void ShowAnim(bool won) override;
  void AddSuccessCoin();
  void GoldReset();
  void OnNextClick();
  void ShowPK();
  void OnBackClick();
  void DoneBackClick();

 protected:
  void OnEnable() override;

 private:
  // The gold icon's curve from `from` to `to`, swinging out to the left of the straight line.
  engine::Tween GoldPath(engine::Vec3 from, engine::Vec3 to) const;
  void SetButtonsUsable(bool usable);

  bool shownBefore_ = false;
  bool paid_ = false;  // a match pays once, however often the animation is asked for
};

}  // namespace game
