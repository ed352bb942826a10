#include "game/app/App.h"

#include "engine/audio/AudioSource.h"
#include "game/app/AppUtil.h"

namespace game {

void App::Start() {
  audioSource = GetComponent<engine::AudioSource>();
  PlayBackgroundAudio();
}

void App::Update() { PlayBackgroundAudio(); }

void App::PlayBackgroundAudio() {
  // A missing music file was reported once when it failed to load; nothing to play then.
  if (!audioSource || !audioSource->clip()) return;
  const bool wanted = AppUtil::OpenAudio();
  if (wanted && !audioSource->isPlaying()) {
    // Resume where it was paused; a fresh start only when nothing was under way.
    if (audioSource->isPaused())
      audioSource->UnPause();
    else
      audioSource->Play();
  } else if (!wanted && audioSource->isPlaying()) {
    audioSource->Pause();
  }
}

}  // namespace game
