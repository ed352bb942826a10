// The gold shop panel: pays 10 gold for a rewarded video, after flying the offer's coins to the
// gold counter; a flight under way always pays, even once the panel is closed or torn down.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace game {

class GoldCtr final : public engine::Component {
 public:
  // Layout.
  engine::Ref<engine::GameObject> GoldTarget;      // the gold counter
  engine::Ref<engine::GameObject> Gold_10;         // the video offer's coins
  engine::Ref<engine::GameObject> Origin_Gold_10;  // where those coins rest

  void OnVideoAddClick();
  void OnCloseClick();
  // Flies icon to the gold counter, fades it there, credits the gold and puts the icon back on its
  // offer (type 1: the video offer).
  void GoldAnimation(engine::GameObject* icon, int type);

  static constexpr int kVideoOffer = 1;
  static constexpr float kFlySeconds = 1;
  static constexpr float kFlyScale = 1.2f;
  static constexpr float kFadeSeconds = 0.25f;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void Land(engine::GameObject* icon, int type);

  int unpaidFlights = 0;
};

}  // namespace game
