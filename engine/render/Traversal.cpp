#include "engine/render/Traversal.h"

#include "engine/core/World.h"
#include "engine/render/Drawable.h"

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
  for (int i = 0; i < world.rootCount(); ++i) Visit(*world.root(i), Affine{}, 1.f, false, visit);
}

}  // namespace engine
