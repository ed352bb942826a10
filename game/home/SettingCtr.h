// The settings panel: the music and sound-effects switches, whose icons mirror the stored
// switches on every frame, and the close button.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

namespace engine {
class Image;
}

namespace game {

class SettingCtr final : public engine::Component {
 public:
  // Layout.
  engine::Sprite AudioOpen;
  engine::Sprite AudioClose;
  engine::Sprite SourceOpen;
  engine::Sprite SourceClose;
  engine::Ref<engine::Image> IVAudio;
  engine::Ref<engine::Image> IVSource;

  void OnAudioClick();
  void OnSourceClick();
  void OnCloseClick();
  void AudioSource();

 protected:
  void OnEnable() override;
  void Update() override;
};

}  // namespace game
