#include "game/app/AudioUtil.h"

#include "engine/audio/AudioSource.h"
#include "game/app/AppUtil.h"

namespace game {

void AudioUtil::Start() { source = GetComponent<engine::AudioSource>(); }

void AudioUtil::PlayBtnClickAudio() { PlayEffect(btnClickClip); }
void AudioUtil::GetGold() { PlayEffect(getGoldClip); }
void AudioUtil::PlayRobotWin() { PlayEffect(robotWinClip); }
void AudioUtil::PlayRobotFail() { PlayEffect(robotFailClip); }

void AudioUtil::PlayEffect(const std::shared_ptr<engine::AudioClip>& clip) {
  // A click in the same frame as the scene start comes before Start has looked the player up.
  if (!source) source = GetComponent<engine::AudioSource>();
  if (!AppUtil::OpenSource() || !clip || !source) return;
  source->PlayOneShot(clip);
}

}  // namespace game
