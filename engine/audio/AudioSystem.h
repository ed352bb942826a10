// The engine's sound service: opens the device or the silent recorder, caches clips by path,
// and hands out voices to AudioSources. Closes the device when the engine goes away.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "engine/audio/AudioBackend.h"

namespace engine {

class AudioClip;
class AudioRecorder;
class Engine;

enum class AudioMode {
  Device,  // SDL_mixer; falls back to Silent with one log line when no device opens
  Silent,  // plays nothing, records every request: headless runs and tests
};

class AudioSystem {
 public:
  explicit AudioSystem(Engine& engine);
  ~AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  // Chosen by the application at start-up; the first use before that opens Silent. Opening
  // another mode later stops every voice and decodes the cached clips again for the new backend.
  void Open(AudioMode mode);
  bool isOpen() const { return backend_ != nullptr; }
  bool usingDevice() const;  // false when silent, also after a failed Device open
  // The silent backend's recorder; null while a device is in use.
  AudioRecorder* recorder();
  // Once a frame, after the updates: forgets finished voices.
  void Update();

  std::shared_ptr<AudioClip> Load(std::string_view path);

  // Voices, for AudioSource. Ids are never reused, so a stale one reads as stopped.
  VoiceId Play(const AudioClip& clip, const PlayRequest& request);
  void Stop(VoiceId voice);
  void Pause(VoiceId voice);
  void Resume(VoiceId voice);
  void SetVolume(VoiceId voice, float volume);
  VoiceState State(VoiceId voice) const;
  int PlayingCount() const;  // every source's voices together; paused ones excluded

 private:
  AudioBackend& backend();
  void Close();
  std::shared_ptr<AudioClip> Decode(const std::string& path);

  Engine& engine_;
  std::unique_ptr<AudioBackend> backend_;
  AudioMode mode_ = AudioMode::Silent;
  bool device_ = false;
  std::unordered_map<std::string, std::shared_ptr<AudioClip>> clips_;
  std::unordered_set<std::string> misses_;  // paths already reported, so each is logged once
  VoiceId nextVoice_ = 1;
};

}  // namespace engine
