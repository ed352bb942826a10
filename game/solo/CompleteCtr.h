// The level-complete panel "PanelComplete": the timed sequence of title, gold flight and payment,
// stars and buttons, the doubling of the reward through a rewarded video, and the next level.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "game/level/LevelCompleteHooks.h"

namespace engine {
class AudioClip;
class AudioSource;
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

class CompleteCtr final : public engine::Component, public LevelCompleteHooks {
 public:
  // Layout.
  engine::Ref<engine::Button> btnBack;
  engine::Ref<engine::GameObject> ivTop;
  engine::Ref<engine::GameObject> gold;  // fades through a CanvasGroup, as do the two buttons below
  engine::Ref<engine::GameObject> gold_origin;
  engine::Ref<engine::GameObject> goldTarget;
  engine::Ref<engine::GameObject> iv1bg, iv2bg, iv3bg;
  engine::Ref<engine::GameObject> iv1, iv2, iv3;
  engine::Ref<engine::Button> btnNext;
  engine::Ref<engine::Button> btnDouble;
  engine::Ref<engine::Text> tvReward;          // the level's reward, "+2", and "+4" once doubled
  std::shared_ptr<engine::AudioClip> addGold;  // may be absent
  std::shared_ptr<engine::AudioClip> ComStar;
  engine::Ref<engine::GameObject> PanelRate;  // may be absent

  // What the panel says the level paid: "+" and the gold.
  static std::string RewardCaption(int gold) { return "+" + std::to_string(gold); }

  // The sequence's times, from the call of ComleteAnim.
  static constexpr float kTitleSeconds = 0.25f;
  static constexpr float kGoldShowAt = 0.25f;
  static constexpr float kGoldFlightAt = 0.5f;
  static constexpr float kGoldFlightSeconds = 0.5f;
  static constexpr float kPayAt = 1.0f;
  static constexpr float kGoldHideSeconds = 0.1f;
  static constexpr float kFirstStarAt = 1.5f;
  static constexpr float kStarSeconds = 0.25f;
  static constexpr float kButtonsFadeSeconds = 1.0f;
  static constexpr float kButtonsUsableAfter = 0.25f;
  // When the buttons fade in: the end of the last star's flight.
  static constexpr float ButtonsFadeAt(int stars) { return kFirstStarAt + kStarSeconds * static_cast<float>(stars); }

  // The sequence's times with reduced motion: the title shows at once, the gold fades in and out
  // where it stands, the stars appear in their slots one after another; the same payment, sooner.
  struct ReducedMotion {
    static constexpr float kGoldShowAt = 0.1f;
    static constexpr float kGoldShownAt = 0.3f;
    static constexpr float kPayAt = 0.4f;
    static constexpr float kFirstStarAt = 0.6f;
    static constexpr float kStarSeconds = 0.1f;
    static constexpr float kButtonsFadeSeconds = 0.2f;
    static constexpr float kButtonsUsableAfter = 0.1f;
    static constexpr float ButtonsFadeAt(int stars) { return kFirstStarAt + kStarSeconds * static_cast<float>(stars); }
    // The doubled reward: faded in, paid.
    static constexpr float kDoubleShownAt = 0.15f;
    static constexpr float kDoublePayAt = 0.3f;
  };

  void ComleteAnim() override;
  void OnNextClick();
  void OnDoubleClick();
  void PlayStar();
  void SuccessAddCoin();
  void AddSuccessCoin();
  void GoldReset();
  void GoldDouble();
  void ShowRatePanel();

 protected:
  void Start() override;

 private:
  // The gold icon's curve from `from` to `to`, bending out to the left of their midpoint.
  engine::Tween GoldPath(engine::Vec3 from, engine::Vec3 to, float duration) const;
  // Shows a star, plays its sound and sends it to the slot position over kStarSeconds (or, with
  // reduced motion, puts it there).
  void PlaceStar(engine::Sequence& sequence, float at, engine::GameObject* star, engine::Vec3 slot, bool reduced);
  void SetButtonsUsable(bool usable);
  static bool RatePromptDue();

  engine::AudioSource* source = nullptr;
  bool doubled_ = false;  // the video's reward has been paid; it pays only once
};

}  // namespace game
