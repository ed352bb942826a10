// The scene's camera: the screen's aspect as the renderer reports it. The renderer always fits the
// whole layout canvas into the window, so there is no view size to set.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class Camera : public Component {
 public:
  float aspect() const;  // screen width / height
};

}  // namespace engine
