#include "engine/render/Traversal.h"

#include <algorithm>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/Drawable.h"
#include "engine/render/SortingLayer.h"

namespace engine {
namespace {

void Visit(GameObject& object, const Affine& parentToWorld, float parentAlpha, bool parentBlocked,
           const std::function<void(const DrawItem&)>& visit) {
  if (!object.activeInHierarchy() || object.isDestroyed()) return;
  const Affine toWorld =
      parentToWorld * Affine::Compose(object.localPosition(), object.localRotation(), object.localScale());
  float alpha = parentAlpha;
  bool blocked = parentBlocked;
  const auto& components = object.components();
  for (const auto& c : components) {
    if (!c->enabled()) continue;
    if (auto* group = dynamic_cast<AlphaGroup*>(c.get())) {
      alpha *= group->groupAlpha();
      blocked = blocked || !group->blocksRaycasts();
    }
  }
  for (const auto& c : components) {
    if (!c->enabled()) continue;
    if (auto* drawable = dynamic_cast<Drawable*>(c.get())) visit({&object, drawable, toWorld, alpha, blocked});
  }
  // Children are visited by index so that a visitor never sees a half-changed child list.
  for (int i = 0; i < object.childCount(); ++i) Visit(*object.child(i), toWorld, alpha, blocked, visit);
}

}  // namespace

void ForEachDrawable(World& world, const std::function<void(const DrawItem&)>& visit) {
  bool layered = false;
  for (int i = 0; i < world.rootCount() && !layered; ++i) layered = SortingLayer::Of(*world.root(i)) != 0;
  if (!layered) {  // the usual frame: no overlay up, nothing to sort
    for (int i = 0; i < world.rootCount(); ++i) Visit(*world.root(i), Affine{}, 1.f, false, visit);
    return;
  }
  std::vector<std::pair<int, GameObject*>> roots;
  roots.reserve(static_cast<size_t>(world.rootCount()));
  for (int i = 0; i < world.rootCount(); ++i) roots.emplace_back(SortingLayer::Of(*world.root(i)), world.root(i));
  // Stable, so roots of one layer keep their sibling order (a scene loaded later lands on top).
  std::stable_sort(roots.begin(), roots.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [layer, root] : roots) Visit(*root, Affine{}, 1.f, false, visit);
}

}  // namespace engine
