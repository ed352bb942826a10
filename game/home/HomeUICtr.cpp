#include "game/home/HomeUICtr.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/app/App.h"
#include "game/app/AppUtil.h"
#include "game/app/AudioUtil.h"
#include "game/app/SceneNames.h"
#include "game/core/GameHelper.h"

namespace game {
namespace {

void Show(const engine::Ref<engine::GameObject>& panel) {
  if (engine::GameObject* object = panel.get()) object->SetActive(true);
}

bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n\f\v") == std::string::npos; }

}  // namespace

void HomeUICtr::Start() {
  // Once per run, and only once the tutorial has been solved: a player back from a level who has
  // not claimed today's reward is not asked again.
  App& app = App::Instance();
  const bool claimedToday = engine::Prefs::GetString(AppUtil::DailyDate, "") == AppUtil::Today();
  if (!claimedToday && engine::Prefs::GetInt(AppUtil::GUIDE, 0) != 0 && !app.ShowDaily) {
    Show(panelDaily);
    app.ShowDaily = true;
  }
}

void HomeUICtr::Update() {
  if (engine::Text* label = tvGold.get()) label->SetText(std::to_string(AppUtil::GetSaveGold()));
  // Default 0 here, not the level's own 1: a fresh install counts as below level 5 either way.
  const bool open = engine::Prefs::GetInt(AppUtil::Level, 0) >= kPlaySoloLevel;
  if (engine::Button* button = btPlaySolo.get()) button->SetInteractable(open);
  if (engine::Text* caption = tvPlaySolo.get()) caption->SetText(open ? "PLAY SOLO!" : "UNLOCK AT Lv.5");
}

void HomeUICtr::OnClickSetting() {
  AudioUtil::Instance().PlayBtnClickAudio();
  Show(panelSetting);
}

void HomeUICtr::OnClickAddGold() {
  AudioUtil::Instance().PlayBtnClickAudio();
  Show(panelGold);
}

void HomeUICtr::OnClickDaily() {
  AudioUtil::Instance().PlayBtnClickAudio();
  Show(panelDaily);
}

void HomeUICtr::OnClickDailyPlayNow() {
  AudioUtil::Instance().PlayBtnClickAudio();
  GameHelper::Instance().imgs.clear();  // the standard pictures again
  GameHelper::Instance().packName.clear();
  engine::Scenes::Load(std::string(kGameScene));
}

void HomeUICtr::OnClickPK() {
  AudioUtil::Instance().PlayBtnClickAudio();
  const bool profileComplete = !IsBlank(engine::Prefs::GetString(AppUtil::UserName, "")) &&
                               !engine::Prefs::GetString(AppUtil::UserHead, "").empty();
  Show(profileComplete ? panelSearchPK : panelSelectHead);
}

}  // namespace game
