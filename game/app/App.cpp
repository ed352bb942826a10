#include "game/app/App.h"

#include "engine/audio/AudioSource.h"
#include "engine/tween/Shortcuts.h"
#include "game/app/AppUtil.h"

namespace game {

void App::Start() {
  audioSource = GetComponent<engine::AudioSource>();
  if (audioSource) musicVolume_ = audioSource->volume();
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
    FadeIn();
  } else if (!wanted && audioSource->isPlaying()) {
    engine::DOTween::Kill(this);
    audioSource->Pause();
  }
}

// The music comes in over a moment instead of at full level, so neither a start nor a resume clicks.
void App::FadeIn() {
  engine::DOTween::Kill(this);
  audioSource->SetVolume(0);
  engine::AudioSource* source = audioSource;
  engine::DOTween::To(
      this, [source] { return source->volume(); }, [source](float v) { source->SetVolume(v); }, musicVolume_,
      kFadeInSeconds)
      .SetUpdate(true);
}

}  // namespace game
