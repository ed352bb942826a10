// The game's short sound effects (click, gold, versus win and loss), played as one-shots on the
// effects player of its holder, only while the sound-effects switch is on. The versus sounds are
// loaded when first played: a browser page fetches them after its first frame.
#pragma once

#include <memory>
#include <string_view>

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
  static constexpr std::string_view kRobotWinSound = "sounds/win";
  static constexpr std::string_view kRobotFailSound = "sounds/fail";

  void PlayBtnClickAudio();
  void GetGold();
  void PlayRobotWin();
  void PlayRobotFail();

 protected:
  void Start() override;

 private:
  void PlayEffect(const std::shared_ptr<engine::AudioClip>& clip);
  // The clip at path, loaded into clip the first time it is here.
  static const std::shared_ptr<engine::AudioClip>& LoadWhenHere(std::shared_ptr<engine::AudioClip>& clip,
                                                                std::string_view path);

  std::shared_ptr<engine::AudioClip> robotWinClip_;
  std::shared_ptr<engine::AudioClip> robotFailClip_;

  engine::AudioSource* source = nullptr;
};

}  // namespace game
