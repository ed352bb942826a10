// The one interface every way of producing sound implements: decode a clip, start and control
// voices (one playing instance of a clip each), answer whether a voice is still playing.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace engine {

class AudioClip;
class AudioRecorder;

// Handed out by the AudioSystem, never reused, so a stale id only ever reads as stopped.
using VoiceId = std::uint64_t;

enum class VoiceState { Stopped, Playing, Paused };

struct PlayRequest {
  bool loop = false;
  float volume = 1;  // 0..1, already including mute and one-shot scale
  bool oneShot = false;
  bool muted = false;
};

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // Fills in the clip's length (and whatever the backend plays from); false with a reason
  // when the file cannot be decoded.
  virtual bool Decode(const std::filesystem::path& file, AudioClip& clip, std::string& error) = 0;
  // Lets go of what Decode attached; called for every cached clip before the backend goes away.
  virtual void Release(AudioClip& clip) = 0;

  virtual void Play(VoiceId voice, const AudioClip& clip, const PlayRequest& request) = 0;
  virtual void Stop(VoiceId voice) = 0;
  virtual void Pause(VoiceId voice) = 0;
  virtual void Resume(VoiceId voice) = 0;
  virtual void SetVolume(VoiceId voice, float volume) = 0;
  virtual VoiceState State(VoiceId voice) const = 0;
  virtual int PlayingCount() const = 0;  // voices playing now, paused ones excluded
  virtual void StopAll() = 0;
  // Once a frame: forgets finished voices.
  virtual void Update() = 0;
  virtual AudioRecorder* recorder() { return nullptr; }
};

}  // namespace engine
