/*
 * Checks the sequence in which roots are drawn when some of them carry a SortingLayer. The fixture
 * builds roots with one child apiece, both marked drawable, then walks the world and records
 * names, so a test compares two lists of strings. A layer carries its root's child along with it,
 * equal layers fall back to sibling order, and a disabled layer counts as no layer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/Traversal.h"
#include "engine/testing/EngineFixture.h"

namespace engine::testing {
namespace {

// Draws nothing; only its place in the drawing order matters.
class Marker : public Component, public Drawable {
 public:
  void Draw(DrawList&, const Affine&, float) override {}
  bool raycastTarget() const override { return true; }
  bool HitTest(Vec2) const override { return true; }
};

class SortingLayerTest : public EngineFixture {
 protected:
  // Layer 0 adds no component, so those roots exercise the default. The layer sits on the root
  // alone, never on the child.
  GameObject* Root(const std::string& name, int layer = 0) {
    GameObject* root = GameObject::Create(name);
    root->AddComponent<Marker>();
    GameObject::Create(name + ".child", root)->AddComponent<Marker>();
    if (layer != 0) root->AddComponent<SortingLayer>()->layer = layer;
    return root;
  }
  // Walks the world afresh at each call, so a layer switched between two calls shows in the
  // second.
  std::vector<std::string> DrawOrder() {
    std::vector<std::string> names;
    ForEachDrawable(engine->world(), [&](const DrawItem& item) { names.push_back(item.object->name()); });
    return names;
  }
};

TEST_F(SortingLayerTest, LayeredRootsDrawAboveRootsMadeAfterThemAndKeepOrderWithinALayer) {
  Root("overlay", 10);
  Root("below", -1);
  Root("scene");
  Root("toast", 20);
  Root("second overlay", 10);
  Root("later scene");
  // Sorted by layer: -1, two roots without one, 10 twice, then 20.
  const std::vector<std::string> expected = {"below",          "below.child",          "scene",   "scene.child",
                                             "later scene",    "later scene.child",    "overlay", "overlay.child",
                                             "second overlay", "second overlay.child", "toast",   "toast.child"};
  EXPECT_EQ(DrawOrder(), expected);
}

TEST_F(SortingLayerTest, ADisabledLayerDrawsInSiblingOrder) {
  GameObject* overlay = Root("overlay", 10);
  Root("scene");
  overlay->GetComponent<SortingLayer>()->SetEnabled(false);
  EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"overlay", "overlay.child", "scene", "scene.child"}));
  overlay->GetComponent<SortingLayer>()->SetEnabled(true);
  EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"scene", "scene.child", "overlay", "overlay.child"}));
}

}  // namespace
}  // namespace engine::testing
