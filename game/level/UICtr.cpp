/*
 * Turns board events and button presses of a level scene into calls on its panels and services.
 * Start finds the panels by name; until then those references are null, and the code that uses
 * them checks for that. Success asks for a race on the board panel: with one the race decides what
 * follows, without one SoloSuccess opens the complete panel, reports the progress and resets the
 * helper last. Gold is charged only on the two hint paths, both from the balance that OnHelpClick
 * has read.
 */
#include "game/level/UICtr.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/app/App.h"
#include "game/app/AppUtil.h"
#include "game/app/AudioUtil.h"
#include "game/app/MotionFades.h"
#include "game/app/SceneNames.h"
#include "game/core/GameHelper.h"
#include "game/core/ProgressHooks.h"
#include "game/core/SquareCtr.h"
#include "game/level/LevelCompleteHooks.h"
#include "game/level/RaceHooks.h"
#include "game/services/AdManager.h"
#include "game/services/GoogleHelper.h"
#include "game/services/Share.h"

namespace game {

using engine::GameObject;

void UICtr::Awake() {
  if (GoldPannel) GoldPannel->SetActive(false);
}

void UICtr::Start() {
  if (LightIvO) engine::tween::FadeTo(LightIvO.get(), 0, 0.01f);
  GameHelper::Instance().UI = gameObject();
  if (BtnShare) BtnShare->SetActive(false);
  itemPanel = gameObject()->FindChild(kItemPanel);
  mainPanel = gameObject()->FindChild(kMainPanel);
  SettingPannel = gameObject()->FindChild(kPanelSetting);
  CompletePannel = gameObject()->FindChild(kPanelComplete);
  AdManager::Instance().AddRAD(std::string(AdManager::back), [] {});
  if (TvLevel) TvLevel->SetText("Level " + std::to_string(engine::Prefs::GetInt(AppUtil::Level, 1)));
}

void UICtr::Update() {
  // Read anew on each update, so code that changes the saved gold has no need to tell this label.
  if (TvCoin) TvCoin->SetText(std::to_string(AppUtil::GetSaveGold()));
}

void UICtr::LightShowOrStop(bool show) {
  if (!LightIvO) return;
  if (!show) {
    engine::tween::Kill(LightIvO.get());
    return;
  }
  // Repeated show calls end here, so a second tween is not started over the running pulse.
  if (lightShow) return;
  lightShow = true;
  // With reduced motion the light comes on and stays, instead of pulsing.
  if (AppUtil::ReduceMotion()) {
    engine::tween::FadeTo(LightIvO.get(), 1, motion::kFadeSeconds);
    return;
  }
  engine::tween::FadeTo(LightIvO.get(), 1, 1).SetLoops(-1, engine::LoopType::Yoyo);
}

void UICtr::StartGuide(int i) {
  if (GuideHooks* g = guide()) g->StartGuide(i);
}

// Looked up on each call, not kept. Null means a solo scene or a HUD whose Start has not run, and
// hooks with only a race branch, such as GONextLevel and RobotSort, then do nothing.
RaceHooks* UICtr::race() const { return mainPanel ? mainPanel->GetComponent<RaceHooks>() : nullptr; }

GuideHooks* UICtr::guide() const { return mainPanel ? mainPanel->GetComponent<GuideHooks>() : nullptr; }

void UICtr::StepOne() {
  if (RaceHooks* r = race()) r->stepOne();
}

void UICtr::Success() {
  if (RaceHooks* r = race())
    r->PlayerSolved();
  else
    SoloSuccess();
}

void UICtr::GONextLevel() {
  if (RaceHooks* r = race()) r->NextLevel();
}

void UICtr::RobotSort() {
  if (RaceHooks* r = race()) r->RobotBeginSort();
}

void UICtr::RobotSuccess() {
  if (RaceHooks* r = race()) r->EndMatch();
}

void UICtr::SoloSuccess() {
  if (line) line->SetActive(false);
  if (BottomBtn) BottomBtn->SetActive(false);
  // Counted before the panel starts: it decides on the rate prompt from this count.
  App::Instance().AllPlayCount++;
  ItemPannelHiden();
  // The tutorial's hand may still be fading out (the last piece pressed and dropped within one
  // frame): the panel's sequence must not be cancelled with it.
  if (GuideHooks* g = guide()) g->EndHandFade();
  if (CompletePannel) {
    CompletePannel->SetActive(true);
    if (auto* complete = CompletePannel->GetComponent<LevelCompleteHooks>()) complete->ComleteAnim();
  }
  // Independent of the complete panel: progress is reported even when that panel is absent, and
  // skipped when the board panel carries no ProgressHooks.
  if (auto* progress = mainPanel ? mainPanel->GetComponent<ProgressHooks>() : nullptr) progress->LevelSolved();
  if (AppUtil::ShowGuide()) {
    // A solved tutorial level stores its flag here and leaves the share button hidden; the button
    // appears only after ordinary levels.
    engine::Prefs::SetInt(AppUtil::GUIDE, 1);
  } else if (BtnShare) {
    BtnShare->SetActive(true);
    // On the solved board's corner, above the panel's backdrop so that it can be pressed, and
    // below the panels that the complete panel may open.
    if (CompletePannel) BtnShare->SetSiblingIndex(CompletePannel->GetSiblingIndex());
  }
  // Kept last, so that the panel's sequence and the progress hook have been called before the
  // helper is reset.
  GameHelper::Instance().Reset();
}

void UICtr::ItemPannelHiden() {
  if (!itemPanel) return;
  for (GameObject* child : itemPanel->children()) {
    const auto* piece = child->GetComponent<SquareCtr>();
    // Pieces of type 1 stay visible, as do children that carry no SquareCtr.
    if (piece && piece->type != 1) child->SetActive(false);
  }
}

void UICtr::OnBackClick() {
  AudioUtil::Instance().PlayBtnClickAudio();
  DoneBackClick();
}

// Leaves the level without the click sound, which OnBackClick adds. The race is told last, after
// the home scene has been asked for and the helper reset.
void UICtr::DoneBackClick() {
  engine::Scenes::Load(std::string(kHomeScene));
  GameHelper::Instance().Reset();
  if (RaceHooks* r = race()) r->Leave();
}

void UICtr::OnRefreshClick() {
  AudioUtil::Instance().PlayBtnClickAudio();
  GameHelper::Instance().CancelOneStep();
}

void UICtr::OnHelpClick() {
  AudioUtil::Instance().PlayBtnClickAudio();
  const int balance = engine::Prefs::GetInt(AppUtil::GOLD, 0);
  // A balance equal to HelpCoin is enough and leaves 0. A lower one, or none stored, opens the
  // gold shop and charges nothing.
  if (balance < AppUtil::HelpCoin) {
    if (GoldPannel) GoldPannel->SetActive(true);
    return;
  }
  if (AppUtil::ShowGuide()) {
    HelpTutorial(balance);
    return;
  }
  if (!itemPanel) return;
  GameHelper& helper = GameHelper::Instance();
  // Takes the first piece in child order that is of type 1, not matched yet and accepted by
  // CanHelpSquare. When none qualifies the loop runs out and no gold is taken.
  for (GameObject* child : itemPanel->children()) {
    auto* piece = child->GetComponent<SquareCtr>();
    if (!piece || piece->Matched || piece->type != 1 || !helper.CanHelpSquare(*piece)) continue;
    // Charged only once a piece is found; the return below keeps it to one hint and one charge per
    // click.
    AppUtil::SaveGold(balance - AppUtil::HelpCoin);
    helper.HelpSquare(*piece);
    return;
  }
}

// Works in two stages: the charge is made at once, the piece is placed in the callback of
// GuideAnimStop. The callback captures the panel reference and not this, so it does not depend on
// the HUD still being there.
void UICtr::HelpTutorial(int balance) {
  GuideHooks* tutorial = guide();
  if (!tutorial) return;
  const auto placed = [] { return static_cast<int>(GameHelper::Instance().board.placements().size()); };
  // Charged only when there is a guided piece to give for it.
  if (!tutorial->GetCurrentGuide(placed())) return;
  AppUtil::SaveGold(balance - AppUtil::HelpCoin);
  // Looked up again when the hand has gone: the board panel may be gone by then.
  tutorial->GuideAnimStop([panel = mainPanel, placed] {
    GuideHooks* g = panel ? panel->GetComponent<GuideHooks>() : nullptr;
    // The placements are counted again, because the number may have changed since the click and it
    // selects the guided piece. A piece matched in the meantime is left alone.
    SquareCtr* piece = g ? g->GetCurrentGuide(placed()) : nullptr;
    if (piece && !piece->Matched) GameHelper::Instance().HelpSquare(*piece);
  });
}

void UICtr::OnSettingClick() {
  AudioUtil::Instance().PlayBtnClickAudio();
  if (SettingPannel) SettingPannel->SetActive(true);
}

void UICtr::OnAddGoldClick() {
  AudioUtil::Instance().PlayBtnClickAudio();
  if (GoldPannel) GoldPannel->SetActive(true);
}

void UICtr::OnShareClick() {
  AudioUtil::Instance().PlayBtnClickAudio();
  Share::Instance().ShareText(std::string(kShareText) + "\n" + " " + AppUtil::StorePageAddress());
  // Sent right after the share call, without looking at any result from it.
  GoogleHelper::Instance().ShareEvent();
}

}  // namespace game
