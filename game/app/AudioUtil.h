// The game's short sound effects (click, gold, versus win and loss), played as one-shots on the
// effects player of its holder, only while the sound-effects switch is on.
#pragma once

#include <memory>

#include "game/app/SceneSingleton.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

class AudioUtil final : public SceneSingleton<AudioUtil> {
 public:
  std::shared_ptr<engine::AudioClip> btnClickClip;
  std::shared_ptr<engine::AudioClip> getGoldClip;
  std::shared_ptr<engine::AudioClip> robotWinClip;   // may be unset
  std::shared_ptr<engine::AudioClip> robotFailClip;  // may be unset

  void PlayBtnClickAudio();
  void GetGold();
  void PlayRobotWin();
  void PlayRobotFail();

 protected:
  void Start() override;

 private:
  void PlayEffect(const std::shared_ptr<engine::AudioClip>& clip);

  engine::AudioSource* source = nullptr;
};

}  // namespace game
