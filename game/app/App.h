// The application object: the per-run counters read by the rate prompt and the home screen, and
// the background music, kept in line with the music switch every frame and silent while paused.
#pragma once

#include <string>

#include "game/app/SceneSingleton.h"

namespace engine {
class AudioSource;
}

namespace game {

class App final : public SceneSingleton<App> {
 public:
  int AllPlayCount = 0;    // solo levels finished in this run
  bool ShowDaily = false;  // the home screen has opened the daily reward by itself in this run

  std::string musicPath;  // the music's asset, taken once it can be loaded (a page fetches it after start)

  void PlayBackgroundAudio();

 protected:
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;

 private:
  static constexpr float kFadeInSeconds = 0.6f;
  void FadeIn();
  void TakeMusicWhenHere();

  engine::AudioSource* audioSource = nullptr;
  float musicVolume_ = 1;
  bool musicTaken_ = false;
};

}  // namespace game
