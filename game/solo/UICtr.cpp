#include "game/solo/UICtr.h"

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
#include "game/app/SceneNames.h"
#include "game/core/GameHelper.h"
#include "game/core/SquareCtr.h"
#include "game/services/AdManager.h"
#include "game/solo/MainCtr.h"

namespace game {

using engine::GameObject;

void UICtr::Awake() {
  if (GoldPannel) GoldPannel->SetActive(false);
}

void UICtr::Start() {
  if (LightIvO) engine::DOFade(LightIvO.get(), 0, 0.01f);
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
  if (TvCoin) TvCoin->SetText(std::to_string(AppUtil::GetSaveGold()));
}

void UICtr::LightShowOrStop(bool show) {
  if (!LightIvO) return;
  if (!show) {
    engine::DOTween::Kill(LightIvO.get());
    return;
  }
  if (lightShow) return;
  lightShow = true;
  engine::DOFade(LightIvO.get(), 1, 1).SetLoops(-1, engine::LoopType::Yoyo);
}

void UICtr::StartGuide(int i) {
  if (!mainPanel) return;
  if (auto* main = mainPanel->GetComponent<MainCtr>()) main->StartGuide(i);
}

void UICtr::Success() {
  if (line) line->SetActive(false);
  if (BottomBtn) BottomBtn->SetActive(false);
  App::Instance().AllPlayCount++;
  ItemPannelHiden();
  if (AppUtil::ShowGuide()) {
    engine::Prefs::SetInt(AppUtil::GUIDE, 1);
  } else if (BtnShare) {
    BtnShare->SetActive(true);
  }
  GameHelper::Instance().Reset();
  // The solved board stays up a moment, then the next level opens.
  Invoke("NextLevel", kNextLevelDelay, [] { engine::Scenes::Load(std::string(kGameScene)); });
}

void UICtr::ItemPannelHiden() {
  if (!itemPanel) return;
  for (GameObject* child : itemPanel->children()) {
    const auto* piece = child->GetComponent<SquareCtr>();
    if (piece && piece->type != 1) child->SetActive(false);
  }
}

void UICtr::OnRefreshClick() {
  AudioUtil::Instance().PlayBtnClickAudio();
  GameHelper::Instance().CancelOneStep();
}

}  // namespace game
