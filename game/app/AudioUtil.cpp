#include "game/app/AudioUtil.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Platform.h"
#include "game/app/AppUtil.h"

namespace game {

void AudioUtil::Start() { source = GetComponent<engine::AudioSource>(); }

void AudioUtil::PlayBtnClickAudio() { PlayEffect(btnClickClip); }
void AudioUtil::GetGold() { PlayEffect(getGoldClip); }
void AudioUtil::PlayRobotWin() { PlayEffect(LoadWhenHere(robotWinClip_, kRobotWinSound)); }
void AudioUtil::PlayRobotFail() { PlayEffect(LoadWhenHere(robotFailClip_, kRobotFailSound)); }

const std::shared_ptr<engine::AudioClip>& AudioUtil::LoadWhenHere(std::shared_ptr<engine::AudioClip>& clip,
                                                                  std::string_view path) {
  // Asked for too early, the missing file would be remembered as missing.
  if (!clip && engine::Platform::AssetReady(path)) clip = engine::AudioClip::Load(path);
  return clip;
}

void AudioUtil::PlayEffect(const std::shared_ptr<engine::AudioClip>& clip) {
  // A click in the same frame as the scene start comes before Start has looked the player up.
  if (!source) source = GetComponent<engine::AudioSource>();
  if (!AppUtil::OpenSource() || !clip || !source) return;
  source->PlayOneShot(clip);
}

}  // namespace game
