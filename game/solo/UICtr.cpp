/*
 * Runs the in-game HUD: it turns button clicks and board events into calls on the level
 * controller, the helper and the panels. Whether the main panel carries a RobotMainCtr decides
 * between match and solo play, and Success branches on it. The solo ending counts the play, starts
 * the complete panel while the board still holds its result, and resets the helper last. Help is
 * paid from the stored gold, and only after a piece to give has been found.
 */
#include "game/solo/UICtr.h"

#include <memory>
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
#include "game/core/SquareCtr.h"
#include "game/services/AdManager.h"
#include "game/services/GoogleHelper.h"
#include "game/services/Share.h"
#include "game/solo/CompleteCtr.h"
#include "game/solo/LevelResume.h"
#include "game/solo/MainCtr.h"
#include "game/versus/GameCountCtr.h"
#include "game/versus/RobotMainCtr.h"
#include "game/versus/VersusResultHooks.h"

namespace game {

using engine::GameObject;

void UICtr::Awake() {
  if (GoldPannel) GoldPannel->SetActive(false);
}

void UICtr::Start() {
  if (LightIvO) engine::tween::FadeTo(LightIvO.get(), 0, 0.01f);
  // The helper is given this HUD's object before the panels are looked up by name among its
  // children.
  GameHelper::Instance().UI = gameObject();
  if (BtnShare) BtnShare->SetActive(false);
  itemPanel = gameObject()->FindChild(kItemPanel);
  mainPanel = gameObject()->FindChild(kMainPanel);
  SettingPannel = gameObject()->FindChild(kPanelSetting);
  CompletePannel = gameObject()->FindChild(kPanelComplete);
  resultPannel = gameObject()->FindChild(kPanelResult);
  AdManager::Instance().AddRAD(std::string(AdManager::back), [] {});
  if (TvLevel) TvLevel->SetText("Level " + std::to_string(engine::Prefs::GetInt(AppUtil::Level, 1)));
}

void UICtr::Update() {
  // Polled each frame, so payments made by the complete panel or by help show without a
  // notification.
  if (TvCoin) TvCoin->SetText(std::to_string(AppUtil::GetSaveGold()));
}

void UICtr::LightShowOrStop(bool show) {
  if (!LightIvO) return;
  if (!show) {
    // Stops the pulse where it is; the light keeps the brightness it had at that moment.
    engine::tween::Kill(LightIvO.get());
    return;
  }
  // A call while the flag is set leaves the running pulse alone, so further placements do not
  // restart it.
  if (lightShow) return;
  lightShow = true;
  // With reduced motion the light comes on and stays, instead of pulsing.
  if (AppUtil::ReduceMotion()) {
    engine::tween::FadeTo(LightIvO.get(), 1, motion::kFadeSeconds);
    return;
  }
  // One second up and one second down, repeated until killed.
  engine::tween::FadeTo(LightIvO.get(), 1, 1).SetLoops(-1, engine::LoopType::Yoyo);
}

void UICtr::StartGuide(int i) {
  if (!mainPanel) return;
  if (auto* main = mainPanel->GetComponent<MainCtr>()) main->StartGuide(i);
}

// Null in solo play, and also before Start has found the main panel; callers test the result and
// do nothing then.
RobotMainCtr* UICtr::versus() const { return mainPanel ? mainPanel->GetComponent<RobotMainCtr>() : nullptr; }

void UICtr::StepOne() {
  if (RobotMainCtr* race = versus()) race->stepOne();
}

void UICtr::Success() {
  if (versus())
    VersusSuccess();
  else
    SoloSuccess();
}

void UICtr::VersusSuccess() {
  GameCountCtr& standings = GameCountCtr::Instance();
  const std::shared_ptr<PlayerData> me = standings.FindPlayerWithType(AppUtil::PLAYER);
  if (!me) return;
  // Below the top level a finished board leads to another round after a pause; at the top level it
  // ends the match.
  if (me->level != AppUtil::ROBOT_MAX_LEVEL) {
    Invoke(std::string(kNextLevelCall), kNextRoundDelay, [this] { GONextLevel(); });
    return;
  }
  // Recorded before RobotSuccess, which asks the standings whether the player has won.
  me->step = AppUtil::ROBOT_FRAGMENT;
  RobotSuccess();
}

void UICtr::GONextLevel() {
  if (RobotMainCtr* race = versus()) race->NextLevel();
}

void UICtr::RobotSort() {
  if (RobotMainCtr* race = versus()) race->RobotBeginSort();
}

void UICtr::RobotSuccess() {
  if (!versus()) return;
  if (resultPannel) resultPannel->SetActive(true);
  GameCountCtr& standings = GameCountCtr::Instance();
  const bool won = standings.PlayerSuccess();
  if (won) {
    // The new total goes to the settings and to the player's entry in the standings before the
    // result panel is configured, so both agree when it is shown.
    const int wins = engine::Prefs::GetInt(AppUtil::UserFirst, 0) + 1;
    engine::Prefs::SetInt(AppUtil::UserFirst, wins);
    if (const std::shared_ptr<PlayerData> me = standings.FindPlayerWithType(AppUtil::PLAYER)) me->first = wins;
  }
  if (auto* result = resultPannel ? resultPannel->GetComponent<VersusResultHooks>() : nullptr) {
    result->ConfigStatus(won);
    result->ShowAnim(won);
  }
  // The result panel has been given its outcome by now, so the board state can go.
  GameHelper::Instance().Reset();
}

void UICtr::SoloSuccess() {
  if (line) line->SetActive(false);
  if (BottomBtn) BottomBtn->SetActive(false);
  // Counted before the panel starts: it decides on the rate prompt from this count.
  App::Instance().AllPlayCount++;
  ItemPannelHiden();
  // A hide of the tutorial's hand still fading out (the last piece pressed and dropped within one
  // frame) cancels every tween when it ends, the panel's sequence with them: let it end first.
  if (auto* main = mainPanel ? mainPanel->GetComponent<MainCtr>() : nullptr; main && main->Handle)
    engine::tween::Kill(main->Handle.get(), true);
  if (CompletePannel) {
    // The panel is activated before its animation is started. ComleteAnim reads the star count
    // during this call, which is why the helper's Reset waits until the end of the method.
    CompletePannel->SetActive(true);
    if (auto* complete = CompletePannel->GetComponent<CompleteCtr>()) complete->ComleteAnim();
  }
  LevelResume::Forget();
  // Finishing the tutorial is stored as a flag, and the share button is not offered for that
  // board.
  if (AppUtil::ShowGuide()) {
    engine::Prefs::SetInt(AppUtil::GUIDE, 1);
  } else if (BtnShare) {
    BtnShare->SetActive(true);
    // On the solved board's corner, above the panel's backdrop so that it can be pressed, and
    // below the panels that the complete panel may open.
    if (CompletePannel) BtnShare->SetSiblingIndex(CompletePannel->GetSiblingIndex());
  }
  GameHelper::Instance().Reset();
}

void UICtr::ItemPannelHiden() {
  if (!itemPanel) return;
  for (GameObject* child : itemPanel->children()) {
    // Hides the tray views of the other layers and keeps type 1. Children without a SquareCtr are
    // left as they are.
    const auto* piece = child->GetComponent<SquareCtr>();
    if (piece && piece->type != 1) child->SetActive(false);
  }
}

void UICtr::OnBackClick() {
  AudioUtil::Instance().PlayBtnClickAudio();
  DoneBackClick();
}

// Kept apart from the click handler so that leaving the level does not depend on the click sound.
void UICtr::DoneBackClick() {
  engine::Scenes::Load(std::string(kHomeScene));
  GameHelper::Instance().Reset();
  // Leaving a match stops the robots and forgets the participants.
  if (versus()) GameCountCtr::Instance().Reset();
}

void UICtr::OnRefreshClick() {
  AudioUtil::Instance().PlayBtnClickAudio();
  GameHelper::Instance().CancelOneStep();
}

void UICtr::OnHelpClick() {
  AudioUtil::Instance().PlayBtnClickAudio();
  const int balance = engine::Prefs::GetInt(AppUtil::GOLD, 0);
  // A balance equal to the price is enough and leaves 0; anything less opens the gold panel
  // instead.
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
  for (GameObject* child : itemPanel->children()) {
    auto* piece = child->GetComponent<SquareCtr>();
    // Takes the first piece in child order that is unplaced, of type 1 and accepted by
    // CanHelpSquare. If none qualifies, the click costs nothing.
    if (!piece || piece->Matched || piece->type != 1 || !helper.CanHelpSquare(*piece)) continue;
    AppUtil::SaveGold(balance - AppUtil::HelpCoin);
    helper.HelpSquare(*piece);
    // One click gives one piece for one price, so the search ends here.
    return;
  }
}

void UICtr::HelpTutorial(int balance) {
  auto* main = mainPanel ? mainPanel->GetComponent<MainCtr>() : nullptr;
  if (!main) return;
  // A function rather than a number, because the count is needed twice: now, and again when the
  // hand has faded out and a drop may have changed it.
  const auto placed = [] { return static_cast<int>(GameHelper::Instance().squares.size()); };
  // Charged only when there is a guided piece to give for it.
  if (!main->GetCurrentGuide(placed())) return;
  AppUtil::SaveGold(balance - AppUtil::HelpCoin);
  // The help runs after GuideAnimStop has killed the running tweens, so it does not cancel what
  // HelpSquare starts. The Ref covers a scene that closes during the fade, and the piece is looked
  // up afresh.
  main->GuideAnimStop([main = engine::Ref<MainCtr>(main), placed] {
    SquareCtr* piece = main ? main->GetCurrentGuide(placed()) : nullptr;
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
  // Recorded as soon as ShareText returns, without asking whether the player went on to share.
  GoogleHelper::Instance().ShareEvent();
}

}  // namespace game
