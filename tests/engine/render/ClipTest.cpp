// Clip areas in the traversal and the draw list: the bounds they hand down (nested ones
// intersect, turned ones give their bounding box), and batches that split where the clip changes.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"
#include "engine/render/Renderer.h"
#include "engine/render/Traversal.h"
#include "engine/testing/EngineFixture.h"

namespace engine {
namespace {

// The rectangle is in the object's own space; the traversal carries it to the canvas, which is why
// position, parent and rotation matter in the cases below.
class Clip : public Component, public ClipArea {
 public:
  Rect clipRect() const override { return gameObject()->rect(); }
};

// One quad over the object's rectangle, untextured.
class Quad : public Component, public Drawable {
 public:
  // Each object adds exactly three vertices and three indices, so a batch's index count divided by
  // three is the number of objects in it.
  void Draw(DrawList& list, const Affine& toCanvas, float) override {
    const Rect r = gameObject()->rect();
    const Vertex v[3] = {{toCanvas.Apply(Vec2{r.x, r.y}), Color::White(), {}},
                         {toCanvas.Apply(Vec2{r.x + r.width, r.y}), Color::White(), {}},
                         {toCanvas.Apply(Vec2{r.x, r.y + r.height}), Color::White(), {}}};
    const int indices[3] = {0, 1, 2};
    list.Add(nullptr, v, 3, indices, 3);
  }
  bool raycastTarget() const override { return false; }
  bool HitTest(Vec2) const override { return false; }
};

// The 750 x 1334 canvas with its origin at the centre: x from -375 to 375, y from -667 to 667.
constexpr Rect kCanvasArea{-375, -667, 750, 1334};

// Lets its subtree draw past the canvas's edges.
class Bleed final : public Component, public ScreenBleed {};

class ClipTest : public testing::EngineFixture {
 protected:
  // The position is relative to the parent, so a child's place on the canvas is the sum along its
  // parents.
  GameObject* Make(std::string name, Vec3 at, Vec2 size, GameObject* parent = nullptr, bool clips = false) {
    GameObject* o = GameObject::Create(std::move(name), parent);
    o->SetLocalPosition(at);
    o->SetSize(size);
    o->AddComponent<Quad>();
    if (clips) o->AddComponent<Clip>();
    return o;
  }
  // Items are keyed by object name, and emplace keeps the first of two equal names, so names
  // within a test must differ. The map is a snapshot: call this again after changing the scene.
  std::map<std::string, DrawItem> Items() {
    std::map<std::string, DrawItem> seen;
    ForEachDrawable(engine->world(), [&](const DrawItem& item) { seen.emplace(item.object->name(), item); });
    return seen;
  }
};

TEST_F(ClipTest, NestedAreasIntersectAndATurnedOneGivesItsBoundingBox) {
  GameObject* outer = Make("outer", {100, 0, 0}, {200, 100}, nullptr, true);  // x 0..200, y -50..50
  GameObject* inner = Make("inner", {-100, 30, 0}, {100, 100}, outer, true);  // x -50..50, y -20..80
  Make("row", {0, 0, 0}, {10, 10}, inner);
  Make("free", {0, 0, 0}, {10, 10});
  GameObject* turned = Make("turned", {0, 0, 0}, {100, 100}, nullptr, true);
  turned->SetLocalRotation(45);
  Make("underTurned", {0, 0, 0}, {10, 10}, turned);

  auto items = Items();
  ASSERT_TRUE(items["outer"].clip.has_value());
  EXPECT_EQ(*items["outer"].clip, (Rect{0, -50, 200, 100})) << "an area clips its own object too";
  // Outer covers x 0 to 200 and y -50 to 50, inner x -50 to 50 and y -20 to 80. They share x 0 to
  // 50 and y -20 to 50, hence a size of 50 by 70.
  EXPECT_EQ(*items["row"].clip, (Rect{0, -20, 50, 70}));
  EXPECT_EQ(items["free"].clip, kCanvasArea) << "nothing draws past the canvas's edges";
  // A square of 100 turned by 45 degrees is as wide as its diagonal, about 141.4, and reaches
  // about 70.7 to each side of its centre.
  const Rect box = *items["underTurned"].clip;
  EXPECT_NEAR(box.width, 100 * std::sqrt(2.f), 1e-3);
  EXPECT_NEAR(box.x, -50 * std::sqrt(2.f), 1e-3);

  // Without outer only inner's own area is left, and it lies wholly within the canvas, so it comes
  // back uncut.
  outer->GetComponent<Clip>()->SetEnabled(false);
  EXPECT_EQ(*Items()["row"].clip, (Rect{-50, -20, 100, 100}));
}

TEST_F(ClipTest, AScreenBleedLiftsTheCanvasClipAndAreasBelowItClipAgain) {
  GameObject* backdrop = Make("backdrop", {0, 0, 0}, {3000, 1334});
  backdrop->AddComponent<Bleed>();
  // This covers x -1375 to -625, all of it left of the canvas edge at -375, where the canvas clip
  // would leave nothing.
  Make("edge", {-1000, 0, 0}, {750, 1334}, backdrop);
  Make("masked", {0, 0, 0}, {10, 10}, Make("list", {0, 0, 0}, {100, 100}, backdrop, true));
  auto items = Items();
  EXPECT_FALSE(items["backdrop"].clip.has_value());
  EXPECT_FALSE(items["edge"].clip.has_value());
  EXPECT_EQ(items["masked"].clip, (Rect{-50, -50, 100, 100}));
}

TEST_F(ClipTest, BatchesSplitWhereTheClipChangesAndClippedAwayItemsAreLeftOut) {
  GameObject* list = Make("list", {0, 0, 0}, {100, 100}, nullptr, true);
  Make("a", {0, 0, 0}, {10, 10}, list);
  // "apart" spans y 495 to 505 and the list only -50 to 50, so their intersection is empty.
  Make("gone", {0, 500, 0}, {10, 10}, Make("apart", {0, 500, 0}, {10, 10}, list, true));
  Make("after", {0, 0, 0}, {10, 10});

  DrawList drawn;
  BuildDrawList(engine->world(), drawn);
  // list and a share the list's clip; "apart" lies wholly outside it, so it and its child are left out.
  ASSERT_EQ(drawn.batchCount(), 2u);
  EXPECT_EQ(drawn.batches()[0].clip, (Rect{-50, -50, 100, 100}));
  // Two objects of three indices each, the list and "a", share one batch because texture and clip
  // are the same.
  EXPECT_EQ(drawn.batches()[0].indices.size(), 6u);
  // "after" is no child of the list, so the clip returns to the canvas area, and that change alone
  // starts the second batch.
  EXPECT_EQ(drawn.batches()[1].clip, kCanvasArea);
  EXPECT_EQ(drawn.batches()[1].indices.size(), 3u);

  drawn.Clear();
  Vertex v[3]{};
  const int indices[3] = {0, 1, 2};
  // Added by hand with no clip set since Clear; the canvas area from the last build would show up
  // here if it lingered.
  drawn.Add(nullptr, v, 3, indices, 3);
  EXPECT_FALSE(drawn.batches()[0].clip.has_value()) << "Clear forgets the last clip";
}

}  // namespace
}  // namespace engine
