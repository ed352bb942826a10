// The settings panel: the music, sound-effects and motion switches, whose icons mirror the
// stored switches on every frame, and the close button.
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
  // The motion switch: full animations, or short fades in their place (stored "ReducedMotion").
  engine::Sprite MotionOpen;
  engine::Sprite MotionClose;
  engine::Ref<engine::Image> IVMotion;

  void OnAudioClick();
  void OnSourceClick();
  void OnMotionClick();
  void OnCloseClick();
  void AudioSource();

 protected:
  void OnEnable() override;
  void Update() override;
};

}  // namespace game
