// Plays through SDL_mixer on the audio device: a short clip is a decoded chunk, each of its voices
// one mixer channel; a long one (the music) streams from its file as SDL_mixer's one music voice.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

struct MixerLibrary;

class MixerBackend final : public AudioBackend {
 public:
  // Opens the device (44100 Hz stereo); null with the reason when no device opens.
  static std::unique_ptr<MixerBackend> Open(std::string& error);
  ~MixerBackend() override;
  MixerBackend(const MixerBackend&) = delete;
  MixerBackend& operator=(const MixerBackend&) = delete;

  bool Decode(const std::filesystem::path& file, AudioClip& clip, std::string& error) override;
  void Release(AudioClip& clip) override;
  void Play(VoiceId voice, const AudioClip& clip, const PlayRequest& request) override;
  void Stop(VoiceId voice) override;
  void Pause(VoiceId voice) override;
  void Resume(VoiceId voice) override;
  void SetVolume(VoiceId voice, float volume) override;
  VoiceState State(VoiceId voice) const override;
  int PlayingCount() const override;
  void StopAll() override;
  void Update() override;

 private:
  explicit MixerBackend(const MixerLibrary& mix) : mix_(mix) {}
  // The channel the voice still owns, or -1 once it ended or its channel went to another voice.
  int ChannelOf(VoiceId voice) const;
  int FreeChannel();
  void PlayStream(VoiceId voice, const AudioClip& clip, const PlayRequest& request);
  // Whether the voice is the stream SDL_mixer plays now (paused included).
  bool IsStreamVoice(VoiceId voice) const;

  // Polled on the main thread instead of Mix_ChannelFinished (which runs on the audio thread):
  // a channel belongs to the last voice started on it, and that voice plays while the mixer does.
  const MixerLibrary& mix_;
  std::vector<VoiceId> owner_;
  std::unordered_map<VoiceId, int> channels_;
  VoiceId streamVoice_ = 0;  // the voice of the last stream started, 0 when none
  int bytesPerSecond_ = 0;
  bool warnedNoChunk_ = false;
  bool warnedNoChannel_ = false;
};

}  // namespace engine
