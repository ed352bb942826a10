// Puts a root object's whole tree into a drawing layer, for overlays that must stay above every
// scene: roots are drawn in ascending layer order (0 without one), in sibling order within a layer.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class GameObject;

class SortingLayer : public Component {
 public:
  int layer = 0;

  // The layer a root is drawn in: its enabled SortingLayer's, else 0. Only roots are sorted.
  static int Of(const GameObject& root);
};

}  // namespace engine
