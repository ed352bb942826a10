#include "game/app/App.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Platform.h"
#include "engine/tween/Shortcuts.h"
#include "game/app/AppUtil.h"

namespace game {

void App::Start() {
  audioSource = GetComponent<engine::AudioSource>();
  if (audioSource) musicVolume_ = audioSource->volume();
  TakeMusicWhenHere();
  PlayBackgroundAudio();
}

void App::Update() {
  TakeMusicWhenHere();
  PlayBackgroundAudio();
}

void App::TakeMusicWhenHere() {
  if (musicTaken_ || !audioSource || musicPath.empty() || !engine::Platform::AssetReady(musicPath)) return;
  audioSource->SetClip(engine::AudioClip::Load(musicPath));
  musicTaken_ = true;
}

// No frame runs while paused; the first one after resuming brings the music back, faded in.
void App::OnApplicationPause(bool paused) {
  if (paused && audioSource && audioSource->isPlaying()) {
    engine::tween::Kill(this);
    audioSource->Pause();
  }
}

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
    audioSource->SetVolume(0);
    FadeIn();
  } else if (!wanted && audioSource->isPlaying()) {
    engine::tween::Kill(this);
    audioSource->Pause();
  } else if (wanted && audioSource->volume() < musicVolume_ && !engine::tween::IsTweening(this)) {
    // A fade cut short (the tutorial's hand cancels every tween when it hides) goes on from where
    // it stopped instead of leaving the music quiet for the rest of the run.
    FadeIn();
  }
}

// The music comes in over a moment instead of at full level, so neither a start nor a resume clicks.
void App::FadeIn() {
  engine::tween::Kill(this);
  engine::AudioSource* source = audioSource;
  engine::tween::PropertyTo(
      this, [source] { return source->volume(); }, [source](float v) { source->SetVolume(v); }, musicVolume_,
      kFadeInSeconds)
      .SetUpdate(true);
}

}  // namespace game
