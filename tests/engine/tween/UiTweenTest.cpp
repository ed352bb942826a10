/*
 * Checks fades and colour tweens on UI components, both in the component's own values and in the
 * alpha a drawable ends up with once its parent group has been faded.
 */
#include <gtest/gtest.h>

#include "TweenFixture.h"
#include "engine/render/Traversal.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine::testing {
namespace {

using UiTweenTest = TweenFixture;

TEST_F(UiTweenTest, GroupFadeReachesChildrenWhenDrawn) {
  GameObject* panel = GameObject::Create("panel");
  auto* group = panel->AddComponent<CanvasGroup>();
  GameObject* child = GameObject::Create("child", panel);
  auto* image = child->AddComponent<Image>();
  image->SetAlpha(0.8f);
  tween::FadeTo(group, 0, 1);
  Step(0.75f);
  EXPECT_NEAR(group->alpha(), 0.25f, 1e-5f);
  EXPECT_FLOAT_EQ(image->alpha(), 0.8f);  // the child's own alpha is untouched
  // Starts at a value no alpha can have, so the check fails if the traversal never visits the
  // image.
  float drawnAlpha = -1;
  ForEachDrawable(engine->world(), [&](const DrawItem& item) {
    // The item carries the alpha inherited from the group and the image adds its own: 0.25 * 0.8 =
    // 0.2.
    if (item.drawable == image) drawnAlpha = item.alpha * image->alpha();
  });
  EXPECT_NEAR(drawnAlpha, 0.2f, 1e-5f);
}

TEST_F(UiTweenTest, FadeAndColourOfGraphics) {
  GameObject* go = GameObject::Create("label");
  auto* text = go->AddComponent<Text>();
  text->SetColor({1, 0, 0, 1});
  GameObject* other = GameObject::Create("icon");
  auto* image = other->AddComponent<Image>();
  tween::FadeTo(text, 0, 1);
  // Unlike a fade, a colour tween takes alpha along with the other channels, here down to 0.5.
  tween::ColorTo(image, {0, 0, 1, 0.5f}, 1);
  Step(0.5f);
  EXPECT_NEAR(text->alpha(), 0.5f, 1e-5f);
  EXPECT_EQ(text->color().r, 1);  // a fade changes alpha only
  Step(0.5f);
  EXPECT_EQ(text->alpha(), 0);
  EXPECT_EQ(image->color(), (Color{0, 0, 1, 0.5f}));
}

}  // namespace
}  // namespace engine::testing
