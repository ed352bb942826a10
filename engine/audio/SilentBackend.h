// Plays nothing but keeps each voice's state exact by game time (a clip of length L stops
// L seconds of game time after it started, pauses excluded) and records every play request.
#pragma once

#include <string>
#include <unordered_map>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioRecorder.h"

namespace engine {

class TimeState;

class SilentBackend final : public AudioBackend {
 public:
  // Game time, not real time: a virtual clock in tests then decides exactly when clips end.
  explicit SilentBackend(TimeState& time) : time_(time) {}

  bool Decode(const std::filesystem::path& file, AudioClip& clip, std::string& error) override;
  void Release(AudioClip&) override {}
  void Play(VoiceId voice, const AudioClip& clip, const PlayRequest& request) override;
  void Stop(VoiceId voice) override { voices_.erase(voice); }
  void Pause(VoiceId voice) override;
  void Resume(VoiceId voice) override;
  void SetVolume(VoiceId, float) override {}
  VoiceState State(VoiceId voice) const override;
  int PlayingCount() const override;
  void StopAll() override { voices_.clear(); }
  void Update() override;
  AudioRecorder* recorder() override { return &recorder_; }

 private:
  struct Voice {
    double length = 0;
    bool loop = false;
    double start = 0;  // game time it started, moved forward by the time spent paused
    double pausedAt = 0;
    bool paused = false;
  };
  double Now() const;
  bool Finished(const Voice& v) const;

  TimeState& time_;
  std::unordered_map<VoiceId, Voice> voices_;
  AudioRecorder recorder_;
};

}  // namespace engine
