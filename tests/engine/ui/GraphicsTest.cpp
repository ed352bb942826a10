/*
 * Draws single images into a draw list and walks the world's drawables to check positions, texture
 * coordinates, alpha and hit areas without a window. Images are drawn directly with a given
 * transform and group alpha, so the vertices can be compared with numbers worked out by hand. The
 * group tests take those two values from ForEachDrawable instead, which gathers them from the
 * parents, and pass them on to Draw. Rectangles are centred on their object, with y upwards, while
 * sprite rectangles count from the top of the picture.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/render/Traversal.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/engine/render/RenderFixture.h"

namespace engine {
namespace {

using GraphicsTest = testing::RenderFixture;

// The default size reaches from (-50, -25) to (50, 25) around the object, which the corner and hit
// checks count on.
Image* MakeImage(const std::string& name, GameObject* parent = nullptr, Vec2 size = {100, 50}) {
  GameObject* o = GameObject::Create(name, parent);
  o->SetSize(size);
  return o->AddComponent<Image>();
}

TEST_F(GraphicsTest, ImageStretchesItsSpriteOverTheWorldRectangle) {
  Image* image = MakeImage("image");
  auto picture = Texture::Solid(200, 100, {});
  image->SetSprite(Sprite::Create(picture, {0, 50, 100, 50}));  // the lower half of the picture
  image->SetColor({1, 0, 0, 0.5f});
  // Rotated a quarter turn counter-clockwise and doubled: the rectangle's lower-left corner
  // (-50, -25) goes to (25 * 2, -50 * 2) around the object's position.
  const Affine toCanvas = Affine::Compose({300, -100, 0}, 90, {2, 2, 1});
  DrawList list;
  image->Draw(list, toCanvas, 0.5f);
  ASSERT_EQ(list.batchCount(), 1u);
  const auto& b = list.batches()[0];
  EXPECT_EQ(b.texture.get(), picture.get());
  ASSERT_EQ(b.vertices.size(), 4u);
  // The corner's offset (50, -100) is added to the position (300, -100).
  EXPECT_NEAR(b.vertices[0].position.x, 350, 1e-3);
  EXPECT_NEAR(b.vertices[0].position.y, -200, 1e-3);
  EXPECT_NEAR(b.vertices[2].position.x, 250, 1e-3);  // upper-right (50, 25) -> (-50, 100)
  EXPECT_NEAR(b.vertices[2].position.y, 0, 1e-3);
  // Lower-left of the quad shows the sprite's lower-left pixel: the bottom of the picture.
  EXPECT_FLOAT_EQ(b.vertices[0].uv.x, 0);
  // The sprite's bottom edge is at (50 + 50) / 100 = 1, because v runs downwards in the picture.
  EXPECT_FLOAT_EQ(b.vertices[0].uv.y, 1);
  // The sprite ends at pixel 100 of 200 across and starts at pixel 50 of 100 down, so its
  // upper-right corner is (0.5, 0.5).
  EXPECT_FLOAT_EQ(b.vertices[2].uv.x, 0.5f);
  EXPECT_FLOAT_EQ(b.vertices[2].uv.y, 0.5f);
  // The image's own 0.5 times the group alpha 0.5 handed to Draw.
  EXPECT_FLOAT_EQ(b.vertices[0].color.a, 0.25f);
}

TEST_F(GraphicsTest, PreserveAspectShrinksTheQuadToTheSprite) {
  Image* image = MakeImage("image", nullptr, {200, 200});
  image->SetSprite(Sprite::Full(Texture::Solid(100, 50, {})));
  EXPECT_EQ(image->drawnRect(), (Rect{-100, -100, 200, 200}));
  image->preserveAspect = true;
  // The sprite is twice as wide as it is high, so the width of 200 is the limit and the height
  // becomes 100, centred.
  EXPECT_EQ(image->drawnRect(), (Rect{-100, -50, 200, 100}));
  image->gameObject()->SetSize({50, 200});
  // Now 50 is the limiting width: the height is 25 and starts at -12.5.
  EXPECT_EQ(image->drawnRect(), (Rect{-25, -12.5f, 50, 25}));
}

TEST_F(GraphicsTest, ImageWithoutSpriteIsAPlainRectangle) {
  Image* image = MakeImage("plain");
  DrawList list;
  image->Draw(list, Affine{}, 1);
  ASSERT_EQ(list.batchCount(), 1u);
  // A missing sprite still gives a batch, with a null texture and the quad's two triangles.
  EXPECT_EQ(list.batches()[0].texture, nullptr);
  EXPECT_EQ(list.batches()[0].indices.size(), 6u);
}

TEST_F(GraphicsTest, GraphicHitTestAndRaycastDefaults) {
  Image* image = MakeImage("image");
  EXPECT_TRUE(image->raycastTarget());
  EXPECT_TRUE(image->HitTest({49, 24}));
  EXPECT_FALSE(image->HitTest({51, 0}));
  EXPECT_FALSE(image->HitTest({0, -26}));
  image->SetRaycastTarget(false);
  EXPECT_FALSE(image->raycastTarget());
  // Text starts out ignoring presses, so a label does not take them from the button under it.
  EXPECT_FALSE(GameObject::Create("label")->AddComponent<Text>()->raycastTarget());
}

TEST_F(GraphicsTest, ColourAndAlphaAreOneValue) {
  Image* image = MakeImage("image");
  image->SetColor({0.1f, 0.2f, 0.3f, 0.4f});
  EXPECT_FLOAT_EQ(image->alpha(), 0.4f);
  image->SetAlpha(0.9f);
  EXPECT_EQ(image->color(), (Color{0.1f, 0.2f, 0.3f, 0.9f}));
}

TEST_F(GraphicsTest, GroupAlphaReachesEveryDescendant) {
  Image* root = MakeImage("root");
  Image* child = MakeImage("child", root->gameObject());
  Image* grandchild = MakeImage("grandchild", child->gameObject());
  Image* outside = MakeImage("outside");
  auto* outer = root->gameObject()->AddComponent<CanvasGroup>();
  auto* inner = child->gameObject()->AddComponent<CanvasGroup>();
  outer->SetAlpha(0.5f);
  inner->SetAlpha(0.4f);
  // This shows up inverted in the traversal, as raycastBlocked on everything below the group.
  inner->SetBlocksRaycasts(false);

  // Keyed by name, so the names must be unique; the second traversal overwrites these entries.
  std::map<std::string, DrawItem> seen;
  std::vector<std::string> order;
  ForEachDrawable(engine->world(), [&](const DrawItem& item) {
    seen[item.object->name()] = item;
    order.push_back(item.object->name());
  });
  // A parent comes before its children, and a whole branch before the next root.
  EXPECT_EQ(order, (std::vector<std::string>{"root", "child", "grandchild", "outside"}));
  EXPECT_FLOAT_EQ(seen["root"].alpha, 0.5f);
  // 0.5 from the outer group times 0.4 from the inner one. The grandchild has no group of its own
  // and gets the same product.
  EXPECT_FLOAT_EQ(seen["child"].alpha, 0.2f);
  EXPECT_FLOAT_EQ(seen["grandchild"].alpha, 0.2f);
  EXPECT_FLOAT_EQ(seen["outside"].alpha, 1.f);
  EXPECT_FALSE(seen["root"].raycastBlocked);
  EXPECT_TRUE(seen["grandchild"].raycastBlocked);

  // The product reaches the vertices.
  DrawList list;
  grandchild->Draw(list, seen["grandchild"].objectToWorld, seen["grandchild"].alpha);
  EXPECT_FLOAT_EQ(list.batches()[0].vertices[0].color.a, 0.2f);

  // A disabled group no longer fades.
  inner->SetEnabled(false);
  ForEachDrawable(engine->world(), [&](const DrawItem& item) { seen[item.object->name()] = item; });
  // Only the outer group's 0.5 is left.
  EXPECT_FLOAT_EQ(seen["grandchild"].alpha, 0.5f);
  (void)outside;
}

TEST_F(GraphicsTest, GroupAlphaIsClampedAndInteractableLooksUpTheParents) {
  Image* root = MakeImage("root");
  Image* child = MakeImage("child", root->gameObject());
  auto* group = root->gameObject()->AddComponent<CanvasGroup>();
  group->SetAlpha(1.3f);
  EXPECT_FLOAT_EQ(group->alpha(), 1.f);
  group->SetAlpha(-0.2f);
  EXPECT_FLOAT_EQ(group->alpha(), 0.f);
  // The group's alpha is 0 at this point, so being invisible does not make its children
  // non-interactable.
  EXPECT_TRUE(CanvasGroup::InteractableInParents(child->gameObject()));
  group->SetInteractable(false);
  EXPECT_FALSE(CanvasGroup::InteractableInParents(child->gameObject()));
  // With no group among the parents the answer is true.
  EXPECT_TRUE(CanvasGroup::InteractableInParents(MakeImage("other")->gameObject()));
}

}  // namespace
}  // namespace engine
