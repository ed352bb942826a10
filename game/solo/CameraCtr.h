// Widens the scene camera's view on screens too narrow for the game's layout, once, when the
// camera object is created.
#pragma once

#include "engine/core/Component.h"

namespace game {

class CameraCtr final : public engine::Component {
 public:
  // The orthographic size that shows at least sw / 200 world units across a sw x sh screen.
  static float FittedOrthographicSize(float orthographicSize, int sw, int sh);

 protected:
  void Awake() override;

 private:
  float devWidth = 0;
};

}  // namespace game
