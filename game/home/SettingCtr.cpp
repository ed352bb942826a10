#include "game/home/SettingCtr.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/ui/Image.h"
#include "game/app/AppUtil.h"
#include "game/app/AudioUtil.h"

namespace game {

// A panel opened from another component's Update gets its first Update only in the next frame;
// setting the icons here as well keeps its first visible frame right.
void SettingCtr::OnEnable() { AudioSource(); }

void SettingCtr::Update() { AudioSource(); }

void SettingCtr::AudioSource() {
  if (IVAudio) IVAudio->SetSprite(AppUtil::OpenAudio() ? AudioOpen : AudioClose);
  if (IVSource) IVSource->SetSprite(AppUtil::OpenSource() ? SourceOpen : SourceClose);
  if (IVMotion) IVMotion->SetSprite(AppUtil::ReduceMotion() ? MotionClose : MotionOpen);
}

// The application object follows the stored switch on its next frame.
void SettingCtr::OnAudioClick() {
  AudioUtil::Instance().PlayBtnClickAudio();
  engine::Prefs::SetInt(AppUtil::Audio, AppUtil::OpenAudio() ? 0 : 1);
}

// The click comes before the flip: switching sound off still clicks, switching it on does not.
void SettingCtr::OnSourceClick() {
  AudioUtil::Instance().PlayBtnClickAudio();
  engine::Prefs::SetInt(AppUtil::Source, AppUtil::OpenSource() ? 0 : 1);
}

// Animations that are under way finish as they began; the next ones follow the switch.
void SettingCtr::OnMotionClick() {
  AudioUtil::Instance().PlayBtnClickAudio();
  engine::Prefs::SetInt(AppUtil::ReducedMotion, AppUtil::ReduceMotion() ? 0 : 1);
}

void SettingCtr::OnCloseClick() {
  AudioUtil::Instance().PlayBtnClickAudio();
  gameObject()->SetActive(false);
}

}  // namespace game
