// The rate panel: asks for a rating in the store, marks the player as having rated, opens the
// store page and reports it; its content slides in when shown and out before it hides.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace game {

class RateCtr final : public engine::Component {
 public:
  // Where the content waits off screen, to the left, while the panel is hidden.
  static constexpr float kHiddenX = -750;
  static constexpr float kHideSeconds = 0.5f;

  // Layout.
  engine::Ref<engine::GameObject> panelContent;

  void OnRateClick();
  void OnLaterClick();
  void OnCloseClick();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SlideIn();
  // Slides the content out, then hides the panel; a second press meanwhile changes nothing.
  void Hide();

  bool hiding_ = false;
};

}  // namespace game
