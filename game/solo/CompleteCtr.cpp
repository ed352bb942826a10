/*
 * Plays the level-complete panel as one tween sequence whose steps sit at fixed times: title, gold
 * flight, payment, stars, then buttons. Start hides the gold and the two reward buttons;
 * ComleteAnim then reads the star count and slot positions and schedules the rest, with a second
 * timetable for reduced motion. The payment goes through AddSuccessCoin, and a watched video runs
 * GoldDouble, which pays the same amount once more. Both sequences share the gold icon, so the
 * first one puts it back at its origin before the double button can be pressed.
 */
#include "game/solo/CompleteCtr.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/app/App.h"
#include "game/app/AppUtil.h"
#include "game/app/AudioUtil.h"
#include "game/app/GoldPath.h"
#include "game/app/SceneNames.h"
#include "game/core/GameHelper.h"
#include "game/level/StandingsHooks.h"
#include "game/services/AdManager.h"

namespace game {

using engine::GameObject;
using engine::Vec3;

namespace {

// Short enough to look instant, while hiding goes through the same CanvasGroup fade that later
// brings the objects back.
constexpr float kSetUpFadeSeconds = 0.01f;
constexpr float kGoldFlightScale = 2;
constexpr float kTitleStartScale = 1.5f;
// The double's own flight, timed from the reward.
constexpr float kDoubleFlightAt = 0.25f;
// The gap between the two times is the flight: 0.75 - 0.25 = 0.5 s, as long as the first flight.
constexpr float kDoublePayAt = 0.75f;

// Fades an object with everything under it; an object without a CanvasGroup is left as it is.
engine::Tween FadeGroup(const engine::Ref<GameObject>& object, float alpha, float duration) {
  // A missing object gives an empty tween, which Insert drops, so callers can pass layout
  // references unchecked.
  if (!object) return {};
  auto* group = object->GetComponent<engine::CanvasGroup>();
  return group ? engine::tween::FadeTo(group, alpha, duration) : engine::Tween();
}
engine::Tween FadeGroup(const engine::Ref<engine::Button>& button, float alpha, float duration) {
  return FadeGroup(engine::Ref<GameObject>(button ? button->gameObject() : nullptr), alpha, duration);
}

void Insert(engine::Sequence& sequence, float at, const engine::Tween& tween) {
  if (tween) sequence.Insert(at, tween);
}

void SetInteractable(const engine::Ref<engine::Button>& button, bool on) {
  if (button) button->SetInteractable(on);
}

}  // namespace

void CompleteCtr::Start() {
  SetInteractable(btnNext, false);
  SetInteractable(btnDouble, false);
  FadeGroup(btnDouble, 0, kSetUpFadeSeconds);
  FadeGroup(btnNext, 0, kSetUpFadeSeconds);
  FadeGroup(gold, 0, kSetUpFadeSeconds);
  source = gameObject()->GetComponent<engine::AudioSource>();
  // Registered now so that a video is loading before the player asks to double.
  AdManager::Instance().AddRAD(std::string(AdManager::addGold), std::string(AdManager::addGold), [] {});
}

void CompleteCtr::ComleteAnim() {
  using Reduced = ReducedMotion;
  // Read once, so that a setting changed while the panel plays cannot mix the two timetables.
  const bool reduced = AppUtil::ReduceMotion();
  // Everything the sequence depends on is read now, before the HUD resets the board model.
  const int stars = GameHelper::Instance().StarCount();
  // World positions, taken before any star moves; a missing slot leaves the zero vector.
  const Vec3 slot1 = iv1bg ? iv1bg->position() : Vec3{};
  const Vec3 slot2 = iv2bg ? iv2bg->position() : Vec3{};
  const Vec3 slot3 = iv3bg ? iv3bg->position() : Vec3{};

  // Back stays blocked until SetButtonsUsable(true) at the end of the sequence, together with the
  // two buttons that Start disabled.
  SetInteractable(btnBack, false);
  if (ivTop) {
    ivTop->SetActive(true);
    ivTop->SetLocalScale(reduced ? 1 : kTitleStartScale);
  }

  engine::Sequence sequence = engine::tween::Sequence();
  // The sequence dies with the panel, and its callbacks with it.
  sequence.SetTarget(gameObject());
  if (ivTop && !reduced)
    Insert(sequence, 0, engine::tween::ScaleTo(ivTop.get(), 1, kTitleSeconds).SetEase(engine::Ease::OutBounce));

  if (gold && goldTarget && reduced) {
    Insert(sequence, Reduced::kGoldShowAt, FadeGroup(gold, 1, Reduced::kGoldShownAt - Reduced::kGoldShowAt));
  } else if (gold && goldTarget) {
    // Fade-in and growth share 0.25 to 0.5 s; flight and shrinking share 0.5 to 1.0 s. The icon
    // therefore lands at kPayAt, just as the coins are added.
    Insert(sequence, kGoldShowAt, FadeGroup(gold, 1, kGoldFlightAt - kGoldShowAt));
    Insert(sequence, kGoldShowAt, engine::tween::ScaleTo(gold.get(), kGoldFlightScale, kGoldFlightAt - kGoldShowAt));
    Insert(sequence, kGoldFlightAt, GoldPath(gold->position(), goldTarget->position(), kGoldFlightSeconds));
    Insert(sequence, kGoldFlightAt, engine::tween::ScaleTo(gold.get(), 1, kGoldFlightSeconds));
  }
  // The payment stands outside the gold branches: a layout without the icon or its target still
  // pays.
  const float payAt = reduced ? Reduced::kPayAt : kPayAt;
  sequence.InsertCallback(payAt, [this] { SuccessAddCoin(); });
  // The icon is gone at 1.1 s (0.5 s with reduced motion), before GoldReset moves it at 1.5 s (0.6
  // s), so the jump back is not seen.
  Insert(sequence, payAt, FadeGroup(gold, 0, kGoldHideSeconds));

  const float firstStarAt = reduced ? Reduced::kFirstStarAt : kFirstStarAt;
  const float starSeconds = reduced ? Reduced::kStarSeconds : kStarSeconds;
  sequence.InsertCallback(firstStarAt, [this] {
    GoldReset();
    for (const auto& slot : {iv1bg, iv2bg, iv3bg})
      if (slot) slot->SetActive(true);
  });
  PlaceStar(sequence, firstStarAt, iv1.get(), slot1, reduced);
  // The first star is placed whatever the count; the second follows at 1.75 s and the third at 2.0
  // s, or at 0.7 s and 0.8 s with reduced motion.
  if (stars >= 2) PlaceStar(sequence, firstStarAt + starSeconds, iv2.get(), slot2, reduced);
  if (stars >= 3) PlaceStar(sequence, firstStarAt + 2 * starSeconds, iv3.get(), slot3, reduced);

  // With three stars the fade begins at 1.5 + 3 * 0.25 = 2.25 s, the buttons work from 2.5 s and
  // are fully visible at 3.25 s. With reduced motion these are 0.9, 1.0 and 1.1 s.
  const float buttonsAt = reduced ? Reduced::ButtonsFadeAt(stars) : ButtonsFadeAt(stars);
  const float buttonsFadeSeconds = reduced ? Reduced::kButtonsFadeSeconds : kButtonsFadeSeconds;
  Insert(sequence, buttonsAt, FadeGroup(btnDouble, 1, buttonsFadeSeconds));
  Insert(sequence, buttonsAt, FadeGroup(btnNext, 1, buttonsFadeSeconds));
  sequence.InsertCallback(buttonsAt + (reduced ? Reduced::kButtonsUsableAfter : kButtonsUsableAfter), [this] {
    SetButtonsUsable(true);
    if (RatePromptDue()) ShowRatePanel();
  });
}

void CompleteCtr::PlaceStar(engine::Sequence& sequence, float at, GameObject* star, Vec3 slot, bool reduced) {
  if (!star) return;
  // The callback keeps a Ref instead of the raw pointer because it runs later, when the star may
  // already be gone.
  sequence.InsertCallback(at, [this, star = engine::Ref<GameObject>(star), slot, reduced] {
    if (!star) return;
    star->SetActive(true);
    if (reduced) star->SetPosition(slot);
    PlayStar();
  });
  // Starts at the same moment as the callback that shows the star. With reduced motion no tween is
  // added, as the callback has put the star in its slot.
  if (!reduced) sequence.Insert(at, engine::tween::MoveTo(star, slot, kStarSeconds));
}

engine::Tween CompleteCtr::GoldPath(Vec3 from, Vec3 to, float duration) const {
  return GoldPathTween(gold.get(), from, to, duration);
}

void CompleteCtr::SetButtonsUsable(bool usable) {
  SetInteractable(btnDouble, usable);
  SetInteractable(btnNext, usable);
  SetInteractable(btnBack, usable);
}

bool CompleteCtr::RatePromptDue() {
  const int played = App::Instance().AllPlayCount;
  // Zero is excluded because 0 % n is 0 and would count as due. With a ShowRateCount of 5, for
  // example, plays 5 and 10 would prompt. The HUD raises AllPlayCount before it starts the panel,
  // so the level just solved is included.
  return AppUtil::ShowRate() && played != 0 && played % AppUtil::ShowRateCount == 0;
}

void CompleteCtr::PlayStar() {
  if (AppUtil::OpenSource() && ComStar && source) source->PlayOneShot(ComStar);
}

void CompleteCtr::SuccessAddCoin() {
  // These conditions guard just the sound; the coins are added even when sound is off or the clip
  // is absent.
  if (AppUtil::OpenSource() && addGold && source) source->PlayOneShot(addGold);
  AddSuccessCoin();
}

void CompleteCtr::AddSuccessCoin() { AppUtil::SaveAddGold(AppUtil::CompleteSuccess); }

void CompleteCtr::GoldReset() {
  if (gold && gold_origin) gold->SetPosition(gold_origin->position());
}

void CompleteCtr::ShowRatePanel() {
  if (PanelRate) PanelRate->SetActive(true);
}

void CompleteCtr::OnNextClick() {
  AudioUtil::Instance().PlayBtnClickAudio();
  // Whatever a match left in the standings stops and goes.
  if (auto* standings = engine::Engine::Get().world().FindObjectOfType<StandingsHooks>()) standings->Reset();
  // No level number is handed over: the newly loaded scene reads it from the stored settings.
  engine::Scenes::Load(std::string(kGameScene));
}

void CompleteCtr::OnDoubleClick() {
  // The flag is set when the reward arrives, not on the click, so a video that brings no reward
  // leaves the button open for another try.
  if (doubled_) return;
  const std::string placement(AdManager::addGold);
  // The reward comes a while later, perhaps after this panel has gone with its scene.
  AdManager::Instance().ShowRAD(
      placement, placement, AdManager::Action(this, [this] { GoldDouble(); }), [] {}, [] {});
}

void CompleteCtr::GoldDouble() {
  // A second video watched before the button went dim must not pay again.
  if (doubled_) return;
  // Set before the flight starts, not at the payment 0.75 s later; a second reward arriving in
  // between would otherwise pay too.
  doubled_ = true;
  engine::Sequence sequence = engine::tween::Sequence();
  sequence.SetTarget(gameObject());
  const bool reduced = AppUtil::ReduceMotion();
  const float payAt = reduced ? ReducedMotion::kDoublePayAt : kDoublePayAt;
  if (gold && goldTarget && reduced) {
    Insert(sequence, 0, FadeGroup(gold, 1, ReducedMotion::kDoubleShownAt));
  } else if (gold && goldTarget) {
    // The flight starts from the origin, because GoldReset ran at the first star and the double
    // button becomes usable after that.
    Insert(sequence, 0, FadeGroup(gold, 1, kDoubleFlightAt));
    Insert(sequence, 0, engine::tween::ScaleTo(gold.get(), kGoldFlightScale, kDoubleFlightAt));
    Insert(sequence, kDoubleFlightAt,
           GoldPath(gold->position(), goldTarget->position(), kDoublePayAt - kDoubleFlightAt));
    Insert(sequence, kDoubleFlightAt, engine::tween::ScaleTo(gold.get(), 1, kDoublePayAt - kDoubleFlightAt));
  }
  // Pays the single reward again, which makes the total double; the caption shows that total, so a
  // reward of 2 reads "+4".
  sequence.InsertCallback(payAt, [this] {
    AddSuccessCoin();
    SetInteractable(btnDouble, false);
    if (tvReward) tvReward->SetText(RewardCaption(2 * AppUtil::CompleteSuccess));
  });
  Insert(sequence, payAt, FadeGroup(gold, 0, kGoldHideSeconds));
}

}  // namespace game
