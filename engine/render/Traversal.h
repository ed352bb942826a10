// Walks the active hierarchy in drawing order (roots by SortingLayer, then in order; each object
// before its children, siblings in order), handing every enabled Drawable to a visitor with its
// world transform and the alpha of its enclosing groups. The renderer draws in this order;
// pointer routing hits in reverse.
#pragma once

#include <functional>

#include "engine/core/Math.h"

namespace engine {

class World;
class GameObject;
class Drawable;

struct DrawItem {
  GameObject* object;
  Drawable* drawable;
  Affine objectToWorld;
  float alpha;          // product of the enclosing AlphaGroups' alphas
  bool raycastBlocked;  // an enclosing AlphaGroup does not block raycasts
};

void ForEachDrawable(World& world, const std::function<void(const DrawItem&)>& visit);

}  // namespace engine
