/*
 * Plays the demo scene with the harness's pointer and checks where things end up. A piece follows
 * the drag, is raised above its siblings, and glides back to its start after the release, wherever
 * that was. A tap on the button raises the counter at once and sends off a spark that hides itself
 * when it arrives. Each test runs one frame after loading, before it looks up objects or presses
 * anything.
 */
#include <gtest/gtest.h>

#include "engine/testing/Harness.h"
#include "engine/ui/Text.h"
#include "game/scenes/DemoScene.h"
#include "game/scenes/Scenes.h"

namespace game {
namespace {

using engine::testing::Harness;

Harness::Options WithGameScenes() {
  Harness::Options options;
  options.registerScenes = RegisterScenes;
  return options;
}

TEST(DemoSceneTest, ThePieceFollowsADragAndFliesHome) {
  Harness harness(WithGameScenes());
  harness.LoadScene(kDemoScene);
  harness.Frame();
  engine::GameObject* piece = harness.Find("UI/piece");
  ASSERT_NE(piece, nullptr);
  const engine::Vec2 home = Harness::CanvasPoint(piece);

  harness.PointerDown(home);
  harness.Frame();
  const engine::Vec2 target{200, 300};
  // Ten even moves, one a frame: the first covers a tenth of the way and the last lands exactly on
  // the target, so the piece is seen to follow and not just to jump.
  for (int i = 1; i <= 10; ++i) {
    harness.PointerMove(home + (target - home) * (static_cast<float>(i) / 10));
    harness.Frame();
  }
  EXPECT_NEAR(Harness::CanvasPoint(piece).x, target.x, 1);
  EXPECT_NEAR(Harness::CanvasPoint(piece).y, target.y, 1);
  EXPECT_EQ(piece->GetSiblingIndex(), piece->parent()->childCount() - 1) << "a dragged piece is drawn on top";

  harness.PointerUp(target);
  harness.Step(1.0);
  EXPECT_NEAR(Harness::CanvasPoint(piece).x, home.x, 0.01);
  EXPECT_NEAR(Harness::CanvasPoint(piece).y, home.y, 0.01);
}

TEST(DemoSceneTest, AReleaseAnywhereSendsThePieceHomeAndAMissedPressMovesNothing) {
  Harness harness(WithGameScenes());
  harness.LoadScene(kDemoScene);
  harness.Frame();
  engine::GameObject* piece = harness.Find("UI/piece");
  const engine::Vec3 home = piece->position();
  // The press misses the piece, so the movement after it must not pick the piece up, even though
  // the pointer goes on over the canvas.
  harness.Drag(engine::Vec2{-300, -100}, engine::Vec2{300, 300});  // pressed beside the piece
  EXPECT_EQ(piece->position(), home);
  ASSERT_TRUE(harness.Drag("UI/piece", {-360, 660}));  // to the canvas corner
  harness.Step(1.0);
  EXPECT_NEAR(piece->position().x, home.x, 0.01);
  EXPECT_NEAR(piece->position().y, home.y, 0.01);
}

TEST(DemoSceneTest, TappingTheButtonCountsAndSendsASpark) {
  Harness harness(WithGameScenes());
  harness.LoadScene(kDemoScene);
  harness.Frame();
  ASSERT_TRUE(harness.Tap("UI/button"));
  EXPECT_EQ(harness.Find("UI/counter")->GetComponent<engine::Text>()->text(), "Taps: 1");
  engine::GameObject* spark = harness.Find("UI/spark");
  EXPECT_TRUE(spark->activeSelf());
  harness.Step(2.0);
  EXPECT_FALSE(spark->activeSelf()) << "the spark hides when its flight ends";
  // The spark keeps its final position when it hides, so the end of its flight can still be read.
  EXPECT_NEAR(spark->position().y, 520, 0.01);
}

}  // namespace
}  // namespace game
