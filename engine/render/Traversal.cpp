/*
 * Walks the world's object trees and hands each enabled drawable to a visitor, parents before
 * children, with its world transform, opacity, blocked flag and clip rectangle already worked out.
 * ForEachDrawable orders the roots by layer, and Visit then recurses, passing the inherited state
 * down by value so that siblings cannot affect each other. RolesOf spares the walk repeated casts,
 * while BoundsInWorld and Intersect narrow the clip.
 */
#include "engine/render/Traversal.h"

#include <algorithm>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/Canvas.h"
#include "engine/render/Drawable.h"
#include "engine/render/SortingLayer.h"

namespace engine {
namespace {

// What an object takes over from its ancestors. A clip without a value means unclipped, which
// differs from an empty rectangle, where nothing shows.
struct Inherited {
  float alpha = 1;
  bool blocked = false;
  // Nothing shows past the canvas's edges unless a ScreenBleed lets it.
  std::optional<Rect> clip = Rect{-Canvas::kWidth / 2, -Canvas::kHeight / 2, Canvas::kWidth, Canvas::kHeight};
};

void Visit(GameObject& object, const Affine& parentToWorld, const Inherited& parent,
           const std::function<void(const DrawItem&)>& visit) {
  // Returning here skips the whole subtree, not just this object.
  if (!object.activeInHierarchy() || object.isDestroyed()) return;
  const Affine toWorld =
      parentToWorld * Affine::Compose(object.localPosition(), object.localRotation(), object.localScale());
  Inherited own = parent;
  const auto& components = object.components();
  // A pass of its own before drawing, so that a group or clip area also applies to drawables
  // listed before it on the same object. Alphas multiply: 0.5 inside 0.5 draws at 0.25. Once
  // blocked is set, no descendant can clear it.
  for (const auto& c : components) {
    if (!c->enabled()) continue;
    const auto& roles = RolesOf(*c);
    if (AlphaGroup* group = roles.alphaGroup) {
      own.alpha *= group->groupAlpha();
      own.blocked = own.blocked || !group->blocksRaycasts();
    }
    // Drops the inherited clips too, not just the canvas edges. Component order matters here: a
    // ClipArea after the ScreenBleed still clips, one before it is discarded.
    if (roles.screenBleed) own.clip.reset();
    if (ClipArea* area = roles.clipArea) {
      // Clips are upright rectangles, so a rotated area clips to its bounding box, which is larger
      // than the area itself.
      const Rect bounds = BoundsInWorld(toWorld, area->clipRect());
      own.clip = own.clip ? Intersect(*own.clip, bounds) : bounds;
    }
  }
  for (const auto& c : components) {
    if (!c->enabled()) continue;
    if (Drawable* drawable = RolesOf(*c).drawable)
      visit({&object, drawable, toWorld, own.alpha, own.blocked, own.clip});
  }
  // Children are visited by index so that a visitor never sees a half-changed child list.
  for (int i = 0; i < object.childCount(); ++i) Visit(*object.child(i), toWorld, own, visit);
}

}  // namespace

const Component::DrawRoles& RolesOf(Component& component) {
  Component::DrawRoles& roles = component.drawRoles();
  // A component's type never changes, so the casts are done once and kept in the component.
  // Whether it is enabled can change and is not cached; callers check that themselves.
  if (!roles.resolved)
    roles = {dynamic_cast<Drawable*>(&component), dynamic_cast<AlphaGroup*>(&component),
             dynamic_cast<ClipArea*>(&component), dynamic_cast<ScreenBleed*>(&component), true};
  return roles;
}

Rect BoundsInWorld(const Affine& objectToWorld, Rect local) {
  // All four corners are needed, since rotation or a negative scale can make any of them the
  // extreme one. A 2 x 1 rectangle at the origin turned a quarter anticlockwise gives x -1, y 0,
  // width 1, height 2.
  const Vec2 corners[4] = {objectToWorld.Apply(Vec2{local.x, local.y}),
                           objectToWorld.Apply(Vec2{local.x + local.width, local.y}),
                           objectToWorld.Apply(Vec2{local.x, local.y + local.height}),
                           objectToWorld.Apply(Vec2{local.x + local.width, local.y + local.height})};
  float left = corners[0].x, right = corners[0].x, bottom = corners[0].y, top = corners[0].y;
  for (const Vec2& p : corners) {
    left = std::min(left, p.x);
    right = std::max(right, p.x);
    bottom = std::min(bottom, p.y);
    top = std::max(top, p.y);
  }
  return {left, bottom, right - left, top - bottom};
}

Rect Intersect(Rect a, Rect b) {
  const float left = std::max(a.x, b.x), right = std::min(a.x + a.width, b.x + b.width);
  const float bottom = std::max(a.y, b.y), top = std::min(a.y + a.height, b.y + b.height);
  // Rectangles that merely touch count as disjoint. The zero-size result stays empty through
  // further intersections, so nested clips cannot reopen it. Overlap example: {0, 0, 4, 4} and {2,
  // 1, 4, 4} give {2, 1, 2, 3}.
  if (right <= left || top <= bottom) return {a.x, a.y, 0, 0};
  return {left, bottom, right - left, top - bottom};
}

void ForEachDrawable(World& world, const std::function<void(const DrawItem&)>& visit) {
  bool layered = false;
  for (int i = 0; i < world.rootCount() && !layered; ++i) layered = SortingLayer::Of(*world.root(i)) != 0;
  if (!layered) {  // the usual frame: no overlay up, nothing to sort
    for (int i = 0; i < world.rootCount(); ++i) Visit(*world.root(i), Affine{}, {}, visit);
    return;
  }
  // Layers are looked up once per root before sorting. Roots with layers 0, 5, 0, -1 are visited
  // as the fourth, first, third, second.
  std::vector<std::pair<int, GameObject*>> roots;
  roots.reserve(static_cast<size_t>(world.rootCount()));
  for (int i = 0; i < world.rootCount(); ++i) roots.emplace_back(SortingLayer::Of(*world.root(i)), world.root(i));
  // Stable, so roots of one layer keep their sibling order (a scene loaded later lands on top).
  std::stable_sort(roots.begin(), roots.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [layer, root] : roots) Visit(*root, Affine{}, {}, visit);
}

}  // namespace engine
