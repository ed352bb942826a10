/*
 * Translates a scene object's sound controls into calls on the AudioSystem, keeping only voice
 * ids. Play and PlayOneShot may bring the service into being; the other controls act only if it
 * exists. The source's own clip has one voice, replaced at each Play, while one-shots collect in a
 * list with their scales so that later volume changes reach them.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// NaN and both infinities become 0, so an infinite volume is silence, not full volume.
float Clamp01(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }

std::string OwnerName(const Component& c) { return c.gameObject() ? c.gameObject()->name() : std::string("?"); }

}  // namespace

AudioSystem* AudioSource::audio() { return Engine::Running() ? &Engine::Get().Service<AudioSystem>() : nullptr; }

// Controls of what is already playing need no service if none was ever made.
AudioSystem* AudioSource::existing() { return Engine::Running() ? Engine::Get().FindService<AudioSystem>() : nullptr; }

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  // Setting the same clip again leaves it playing.
  if (clip == clip_) return;
  if (auto* a = existing(); a && voice_) a->Stop(voice_);
  voice_ = 0;
  clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
  volume_ = Clamp01(volume);
  ApplyVolume();
}

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  ApplyVolume();
}

void AudioSource::ApplyVolume() {
  AudioSystem* a = existing();
  if (!a) return;
  if (voice_) a->SetVolume(voice_, Effective(1));
  // Recomputed from the stored scale: a one-shot of scale 0.5 goes from 0.5 to 0.1 when the
  // source's volume drops from 1 to 0.2.
  for (const OneShot& s : oneShots_) a->SetVolume(s.voice, Effective(s.scale));
}

void AudioSource::Play() {
  AudioSystem* a = audio();
  if (!a) return;
  if (!clip_) {
    Log::Warning("audio: Play on '" + OwnerName(*this) + "' with no clip");
    return;
  }
  if (voice_) a->Stop(voice_);
  PlayRequest request;
  request.loop = loop_;
  request.volume = Effective(1);
  request.muted = mute_;
  voice_ = a->Play(*clip_, request);
}

void AudioSource::Pause() {
  AudioSystem* a = existing();
  if (!a) return;
  if (voice_) a->Pause(voice_);
  for (const OneShot& s : oneShots_) a->Pause(s.voice);
}

void AudioSource::UnPause() {
  AudioSystem* a = existing();
  if (!a) return;
  if (voice_) a->Resume(voice_);
  for (const OneShot& s : oneShots_) a->Resume(s.voice);
}

void AudioSource::Stop() {
  AudioSystem* a = existing();
  if (a && voice_) a->Stop(voice_);
  if (a)
    for (const OneShot& s : oneShots_) a->Stop(s.voice);
  voice_ = 0;
  oneShots_.clear();
}

bool AudioSource::isPlaying() const {
  // voice_ stays set after a clip ends by itself, so the backend's state decides, not the id
  // alone.
  AudioSystem* a = existing();
  return a && voice_ && a->State(voice_) == VoiceState::Playing;
}

bool AudioSource::isPaused() const {
  AudioSystem* a = existing();
  return a && voice_ && a->State(voice_) == VoiceState::Paused;
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
  AudioSystem* a = audio();
  if (!a) return;
  if (!clip) {
    Log::Warning("audio: PlayOneShot on '" + OwnerName(*this) + "' with no clip");
    return;
  }
  // Paused one-shots are not Stopped, so they stay listed and UnPause can still reach them.
  std::erase_if(oneShots_, [a](const OneShot& s) { return a->State(s.voice) == VoiceState::Stopped; });
  // Scales above 1 are kept: at volume 0.5 a scale of 3 asks for 1.5, which AudioSystem caps at 1,
  // and lowering the volume to 0.2 then gives 0.6.
  const float scale = std::isfinite(volumeScale) ? std::max(volumeScale, 0.0f) : 0.0f;
  PlayRequest request;
  request.oneShot = true;
  request.volume = Effective(scale);
  request.muted = mute_;
  oneShots_.push_back({a->Play(*clip, request), scale});
}

void AudioSource::OnDestroy() { Stop(); }

}  // namespace engine
