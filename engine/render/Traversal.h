// Walks the active hierarchy in drawing order (roots by SortingLayer, then in order; each object
// before its children, siblings in order), handing every enabled Drawable to a visitor with its
// world transform, the alpha of its enclosing groups and the clip rectangle of its ClipAreas (the
// canvas's own rectangle unless a ScreenBleed above it lets it reach the window's edges). The renderer draws in this
// order; pointer routing hits in reverse.
#pragma once

#include <functional>
#include <optional>

#include "engine/core/Component.h"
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
  // Canvas-axis-aligned bounds of the enclosing ClipAreas and the canvas (their intersection), or
  // none under a ScreenBleed with no ClipArea below it.
  std::optional<Rect> clip;
};

// What a component is to the drawing and the pointer routing. A component's type never changes
// once it is made, so the casts are done once per component.
const Component::DrawRoles& RolesOf(Component& component);

// The canvas-axis-aligned bounding box of a rectangle of an object's own coordinates.
Rect BoundsInWorld(const Affine& objectToWorld, Rect local);
// The overlap of two rectangles; zero-sized (at a's corner) when they do not meet.
Rect Intersect(Rect a, Rect b);

void ForEachDrawable(World& world, const std::function<void(const DrawItem&)>& visit);

}  // namespace engine
