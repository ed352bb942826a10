// The versus scene's round intro: the round's banner slides in, the two halves of "GO" meet under
// it and part again, the banner slides on, and the panel hides itself (or, with reduced motion, fades).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace game {

class ReadyGOCtr final : public engine::Component {
 public:
  // Layout.
  engine::Sprite RoundOne;
  engine::Sprite RoundTwo;
  engine::Ref<engine::Image> go;
  engine::Ref<engine::GameObject> leftBorn;
  engine::Ref<engine::GameObject> rightBorn;
  engine::Ref<engine::GameObject> left1Target;
  engine::Ref<engine::GameObject> right1Target;
  engine::Ref<engine::GameObject> left2Target;
  engine::Ref<engine::GameObject> right2Target;
  engine::Ref<engine::GameObject> goTarget1;
  engine::Ref<engine::GameObject> goTarget2;

  static constexpr float kBannerSeconds = 0.5f;
  static constexpr float kSideSeconds = 0.25f;
  static constexpr float kHoldSeconds = 1;
  // From ShowAni to the panel hiding itself.
  static constexpr float kTotalSeconds = 2 * kBannerSeconds + 2 * kSideSeconds + kHoldSeconds;
  // With reduced motion: the banner and "GO" shown in place, faded in and out.
  static constexpr float kStillFadeSeconds = 0.2f;
  static constexpr float kStillTotalSeconds = 2 * kStillFadeSeconds + kHoldSeconds;

  void ShowAni(int level);

 private:
  void ShowStill(engine::GameObject* banner);
};

}  // namespace game
