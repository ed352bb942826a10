/*
 * Fills and animates the result panel, then leads on to the next match or home. Enabling it for
 * the first time hides the fading parts and locks the buttons; ConfigStatus then writes the
 * outcome and the rows, and ShowAnim lays out one sequence of fades, slides and callbacks at fixed
 * times. On a victory that sequence also pays the gold through AddSuccessCoin before it unlocks
 * the buttons. The ranks come from the shared standings, so these must stay untouched until the
 * payment is made.
 */
#include "game/versus/ResultCtr.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/app/AppUtil.h"
#include "game/app/AudioUtil.h"
#include "game/app/GoldPath.h"
#include "game/app/SceneNames.h"
#include "game/core/GameHelper.h"
#include "game/versus/GameCountCtr.h"
#include "game/versus/ItemCtr.h"

namespace game {

using engine::GameObject;
using engine::Vec3;

namespace {

constexpr float kGoldFlightScale = 2;
// The rows on the panel, and so the ranks that RankGold has gold for.
constexpr int kRows = 3;

// The gold of a rank, counted from 1; nothing for a rank without a row.
int RankGold(int rank) {
  switch (rank) {
    case 1:
      return AppUtil::ROBOT_ONE_GOLD;
    case 2:
      return AppUtil::ROBOT_TWO_GOLD;
    case 3:
      return AppUtil::ROBOT_THREE_GOLD;
    default:
      return 0;
  }
}

engine::CanvasGroup* GroupOf(const GameObject* object) {
  return object ? object->GetComponent<engine::CanvasGroup>() : nullptr;
}
GameObject* ObjectOf(const engine::Component* component) { return component ? component->gameObject() : nullptr; }

void SetAlpha(const GameObject* object, float alpha) {
  if (engine::CanvasGroup* group = GroupOf(object)) group->SetAlpha(alpha);
}

// An object that is missing or has no CanvasGroup is skipped. Insert places each step at an
// absolute time, so a skipped one does not shift the others.
void InsertFade(engine::Sequence& sequence, float at, const GameObject* object, float alpha, float duration) {
  if (engine::CanvasGroup* group = GroupOf(object)) sequence.Insert(at, engine::tween::FadeTo(group, alpha, duration));
}

void InsertSlide(engine::Sequence& sequence, float at, const engine::Ref<ItemCtr>& row,
                 const engine::Ref<GameObject>& target, float duration) {
  // The target's position is read while the sequence is built, not when the slide starts.
  if (row && target) sequence.Insert(at, engine::tween::MoveTo(row->gameObject(), target->position(), duration));
}

void SetInteractable(const engine::Ref<engine::Button>& button, bool on) {
  if (button) button->SetInteractable(on);
}

}  // namespace

void ResultCtr::OnEnable() {
  // Only the first enabling prepares the panel; a later one leaves the alphas and the buttons as
  // they are.
  if (shownBefore_) return;
  shownBefore_ = true;
  // The animation fades these in; until then they are invisible and the buttons do nothing.
  for (const GameObject* object :
       {ObjectOf(ivStatus.get()), tvTop.get(), gold.get(), ObjectOf(btnBack.get()), ObjectOf(btnNext.get())})
    SetAlpha(object, 0);
  SetButtonsUsable(false);
}

void ResultCtr::ConfigStatus(bool won) {
  if (ivStatus) ivStatus->SetSprite(won ? sSuccess : sFail);
  if (tvResult) tvResult->SetText(won ? "VICTORY" : "DEFEAT");
  const auto& players = GameCountCtr::Instance().players;
  // The standings' order is the rank order: index 0 goes to the first row with the gold of rank 1.
  // With fewer than three participants the remaining rows are left alone.
  ItemCtr* rows[kRows] = {itemFirst.get(), itemSecond.get(), itemThird.get()};
  for (int i = 0; i < kRows && i < static_cast<int>(players.size()); ++i)
    if (rows[i]) rows[i]->ConfigPlayerData(*players[static_cast<size_t>(i)], RankGold(i + 1));
}

void ResultCtr::ShowAnim(bool won) {
  if (won)
    AudioUtil::Instance().PlayRobotWin();
  else
    AudioUtil::Instance().PlayRobotFail();

  engine::Sequence sequence = engine::tween::Sequence();
  // The sequence dies with the panel, and its callbacks with it; hiding the panel does not stop it.
  sequence.SetTarget(gameObject());
  InsertFade(sequence, 0, ObjectOf(ivStatus.get()), 1, kStatusFadeSeconds);
  InsertFade(sequence, kTitleAt, tvTop.get(), 1, kTitleFadeSeconds);
  // The rows start at 1.25, 1.5 and 1.75 seconds, so the last one arrives at 2.0, just when the
  // gold of a victory begins to show.
  InsertSlide(sequence, kFirstRowAt, itemFirst, firstTarget, kRowSeconds);
  InsertSlide(sequence, kFirstRowAt + kRowSeconds, itemSecond, secondTarget, kRowSeconds);
  InsertSlide(sequence, kFirstRowAt + 2 * kRowSeconds, itemThird, thirdTarget, kRowSeconds);

  if (won) {
    // With reduced motion the gold fades in and out where it stands; it is paid at the same moment.
    if (gold && goldTarget && AppUtil::ReduceMotion()) {
      InsertFade(sequence, kGoldShowAt, gold.get(), 1, kGoldFlightAt - kGoldShowAt);
    } else if (gold && goldTarget) {
      InsertFade(sequence, kGoldShowAt, gold.get(), 1, kGoldFlightAt - kGoldShowAt);
      sequence.Insert(kGoldShowAt, engine::tween::ScaleTo(gold.get(), kGoldFlightScale, kGoldFlightAt - kGoldShowAt));
      // The curve starts from where the icon stands now, at building time. Flight and shrinking
      // both run from 2.25 to 2.75 seconds, so the icon lands at kPayAt.
      sequence.Insert(kGoldFlightAt, GoldPath(gold->position(), goldTarget->position()));
      sequence.Insert(kGoldFlightAt, engine::tween::ScaleTo(gold.get(), 1, kGoldFlightSeconds));
    }
    // Outside the checks on the gold icon, so a victory is paid even when the layout has no icon
    // or target.
    sequence.InsertCallback(kPayAt, [this] { AddSuccessCoin(); });
    InsertFade(sequence, kPayAt, gold.get(), 0, kGoldHideSeconds);
    // The icon has faded out by 2.85 seconds, so its jump back at 3.25 is not seen.
    sequence.InsertCallback(kGoldResetAt, [this] { GoldReset(); });
  }

  // The buttons answer from the moment they start to show: by then a victory has been paid, so
  // leaving can never cut the payment short.
  const float buttonsAt = won ? kButtonsAtVictory : kButtonsAtDefeat;
  InsertFade(sequence, buttonsAt, ObjectOf(btnBack.get()), 1, kButtonsFadeSeconds);
  InsertFade(sequence, buttonsAt, ObjectOf(btnNext.get()), 1, kButtonsFadeSeconds);
  sequence.InsertCallback(buttonsAt, [this] { SetButtonsUsable(true); });
}

engine::Tween ResultCtr::GoldPath(Vec3 from, Vec3 to) const {
  return GoldPathTween(gold.get(), from, to, kGoldFlightSeconds);
}

void ResultCtr::SetButtonsUsable(bool usable) {
  SetInteractable(btnBack, usable);
  SetInteractable(btnNext, usable);
}

void ResultCtr::AddSuccessCoin() {
  if (paid_) return;
  // Set before the gold is added, so a second call returns above without paying again.
  paid_ = true;
  AudioUtil::Instance().GetGold();
  // The rank is read at the moment of payment; one outside 1 to 3 adds 0.
  AppUtil::SaveAddGold(RankGold(GameCountCtr::Instance().PlayerInSort()));
}

void ResultCtr::GoldReset() {
  if (gold && gold_origin) gold->SetPosition(gold_origin->position());
}

void ResultCtr::OnNextClick() {
  gameObject()->SetActive(false);
  AudioUtil::Instance().PlayBtnClickAudio();
  // The standings are cleared before the search panel is shown, because that panel puts the player
  // into them each time it appears.
  GameCountCtr::Instance().Reset();
  ShowPK();
}

void ResultCtr::ShowPK() {
  if (!panelSearchPK) return;
  panelSearchPK->SetAsLastSibling();  // over whatever the scene placed after it
  panelSearchPK->SetActive(true);
}

void ResultCtr::OnBackClick() {
  AudioUtil::Instance().PlayBtnClickAudio();
  DoneBackClick();
}

void ResultCtr::DoneBackClick() {
  // Both the board's state and the standings are reached through shared instances, so they are
  // cleared here before the home scene loads.
  GameHelper::Instance().Reset();
  GameCountCtr::Instance().Reset();
  engine::Scenes::Load(std::string(kHomeScene));
}

}  // namespace game
