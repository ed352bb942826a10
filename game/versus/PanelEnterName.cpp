#include "game/versus/PanelEnterName.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PolygonImage.h"
#include "game/app/AppUtil.h"
#include "game/app/AudioUtil.h"
#include "game/versus/HeadPicture.h"

namespace game {
namespace {

// An empty text counts as blank too, since the search then finds nothing either.
bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n\f\v") == std::string::npos; }

}  // namespace

void PanelEnterName::Start() {
  // From the first opening on, a head is always chosen.
  engine::Prefs::SetString(AppUtil::UserHead, engine::Prefs::GetString(AppUtil::UserHead, kDefaultHead));
}

void PanelEnterName::OnEnable() {
  // The field shows the name stored so far; the stored name stays as typed.
  if (inputName) inputName->SetTextWithoutNotify(engine::Prefs::GetString(AppUtil::UserName, ""));
}

void PanelEnterName::Update() {
  const std::string head = engine::Prefs::GetString(AppUtil::UserHead, "");
  if (head.empty() || head == shownHead_ || !imgHead) return;
  const engine::Sprite picture = HeadPicture(head);
  if (!picture) return;  // asked again next frame, until it has arrived
  imgHead->SetSprite(picture);
  shownHead_ = head;
}

void PanelEnterName::OnEndInputName() {
  if (inputName) engine::Prefs::SetString(AppUtil::UserName, inputName->text());
}

void PanelEnterName::OnClickContinue() {
  AudioUtil::Instance().PlayBtnClickAudio();
  // Checks the stored values, not the input field, so a name counts only once OnEndInputName has
  // saved it.
  if (IsBlank(engine::Prefs::GetString(AppUtil::UserName, "")) ||
      engine::Prefs::GetString(AppUtil::UserHead, "").empty())
    return;
  gameObject()->SetActive(false);
  if (panelSearchPK) panelSearchPK->SetActive(true);
}

void PanelEnterName::OnClickClose() {
  AudioUtil::Instance().PlayBtnClickAudio();
  gameObject()->SetActive(false);
}

}  // namespace game
