// A sound player on a scene object: one clip of its own (play, pause, resume, stop, loop,
// volume, mute) plus overlapping one-shot clips. Everything it plays stops when it is destroyed.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Component.h"

namespace engine {

class AudioClip;
class AudioSystem;

class AudioSource final : public Component {
 public:
  // A new clip stops the old one if it was playing; Play starts the new one.
  void SetClip(std::shared_ptr<AudioClip> clip);
  const std::shared_ptr<AudioClip>& clip() const { return clip_; }
  // Read at the next Play.
  bool loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  // 0..1; applies at once to what is playing, one-shots included.
  float volume() const { return volume_; }
  void SetVolume(float volume);
  // A muted source still plays (and is-playing stays true), silently.
  bool mute() const { return mute_; }
  void SetMute(bool mute);

  // Starts the clip from the beginning, stopping the source's own clip if it was playing.
  void Play();
  // Pause and UnPause act on the source's clip and its one-shots alike.
  void Pause();
  void UnPause();
  // Stops the source's clip and its one-shots.
  void Stop();
  // The source's own clip only; false while paused and once a non-looping clip has ended.
  bool isPlaying() const;
  bool isPaused() const;

  // Plays clip once over whatever the source is playing, at volume() * volumeScale.
  void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1);

 protected:
  void OnDestroy() override;

 private:
  struct OneShot {
    VoiceId voice = 0;
    float scale = 1;
  };
  static AudioSystem* audio();     // null while no engine runs
  static AudioSystem* existing();  // null also while nobody has used sound yet
  float Effective(float scale) const { return mute_ ? 0.0f : volume_ * scale; }
  void ApplyVolume();

  std::shared_ptr<AudioClip> clip_;
  bool loop_ = false;
  float volume_ = 1;
  bool mute_ = false;
  VoiceId voice_ = 0;
  std::vector<OneShot> oneShots_;  // pruned of finished ones at each new one-shot
};

}  // namespace engine
