/*
 * Drives SteppedStart by hand, one Step at a time, to check that the first scene is built and its
 * drawables prepared in small portions. The second argument of Step is the time it may use: with 0
 * each call does the least it can, with 60 it finishes what is left. Components that count their
 * Prepare calls show who was prepared, how often and in which order.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/SteppedStart.h"
#include "engine/core/GameObject.h"
#include "engine/render/Drawable.h"
#include "engine/render/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/Image.h"

namespace engine::testing {
namespace {

// Counts how often it was prepared.
class Counted : public Component, public Drawable {
 public:
  void Draw(DrawList&, const Affine&, float) override {}
  bool raycastTarget() const override { return false; }
  bool HitTest(Vec2) const override { return false; }
  void Prepare() override { ++prepared; }
  int prepared = 0;
};

class SteppedStartTest : public EngineFixture {
 protected:
  SteppedStartTest() {
    // The list is filled only when the scene is built, in the order root, first child, second
    // child, which is also the order expected of the preparation.
    engine->scenes().Register("home", [this] {
      GameObject* root = GameObject::Create("root");
      counted.push_back(root->AddComponent<Counted>());
      for (int i = 0; i < 2; ++i) counted.push_back(GameObject::Create("child", root)->AddComponent<Counted>());
    });
  }
  std::vector<int> Prepared() const {
    std::vector<int> counts;
    for (const Counted* c : counted) counts.push_back(c->prepared);
    return counts;
  }
  std::vector<Counted*> counted;
};

TEST_F(SteppedStartTest, BuildsTheSceneThenPreparesEachDrawableOnceInTurn) {
  SteppedStart start("home");
  // The first step builds the scene and stops there, so every count is still 0.
  EXPECT_EQ(start.Step(*engine, 0), SteppedStart::Outcome::Working);
  EXPECT_EQ(engine->scenes().activeScene(), "home");
  EXPECT_EQ(Prepared(), (std::vector<int>{0, 0, 0}));
  // No time to spare: one drawable a step.
  const std::vector<std::vector<int>> expected = {{1, 0, 0}, {1, 1, 0}, {1, 1, 1}};
  for (size_t step = 0; step < expected.size(); ++step) {
    const auto outcome = start.Step(*engine, 0);
    EXPECT_EQ(Prepared(), expected[step]) << "step " << step;
    // Ready comes with the step that prepares the last drawable; no extra empty step follows.
    EXPECT_EQ(outcome, step + 1 < expected.size() ? SteppedStart::Outcome::Working : SteppedStart::Outcome::Ready);
  }
}

TEST_F(SteppedStartTest, AStepWithTimeToSparePreparesTheRest) {
  SteppedStart start("home");
  ASSERT_EQ(start.Step(*engine, 0), SteppedStart::Outcome::Working);
  ASSERT_EQ(start.Step(*engine, 0), SteppedStart::Outcome::Working);
  // One of the three was prepared by the second step, so this call handles the other two, and the
  // first must not be prepared again.
  EXPECT_EQ(start.Step(*engine, 60), SteppedStart::Outcome::Ready);
  EXPECT_EQ(Prepared(), (std::vector<int>{1, 1, 1}));
}

TEST_F(SteppedStartTest, ALargePictureIsMadeABandAStepBeforeWhatFollowsIt) {
  const auto assets = dir.path() / "assets";
  std::filesystem::create_directories(assets / "ui");
  std::ofstream(assets / "ui" / "sky.svg")
      << R"(<svg xmlns="http://www.w3.org/2000/svg" width="750" height="1334" viewBox="0 0 750 1334">)"
         R"(<rect width="750" height="1334" fill="#4cbde9"/></svg>)";
  EngineConfig config = Config();
  config.assetDirs = {assets};
  // The asset folder is part of the configuration, so the fixture's engine is replaced. Resetting
  // first ensures that the old engine is gone before the new one is constructed.
  engine.reset();
  engine = std::make_unique<Engine>(config, clock);
  std::shared_ptr<Texture> sky;
  engine->scenes().Register("sky", [&] {
    GameObject* root = GameObject::Create("root");
    root->SetSize({750, 1334});
    sky = Resources::LoadArt("ui/sky", {750, 1334});
    root->AddComponent<Image>()->SetSprite(Sprite::Full(sky));
    // A child of the picture's object, so its turn comes after the picture.
    counted = {GameObject::Create("after", root)->AddComponent<Counted>()};
  });
  SteppedStart start("sky");
  ASSERT_EQ(start.Step(*engine, 0), SteppedStart::Outcome::Working);
  // Building the scene yields the texture object, but its pixels are still to be made.
  ASSERT_TRUE(sky && !sky->made());
  int steps = 0;
  while (start.Step(*engine, 0) == SteppedStart::Outcome::Working) {
    ++steps;
    // As long as the picture is unfinished, the drawable behind it must not have had its turn.
    if (!sky->made()) {
      EXPECT_EQ(Prepared(), std::vector<int>{0}) << "step " << steps;
    }
  }
  EXPECT_GT(steps, 4) << "in bands";
  EXPECT_TRUE(sky->made());
  // Row 1333 is the last of 1334, so the final band was filled too; the colour is the SVG's fill
  // #4cbde9.
  EXPECT_EQ(sky->PixelAt(375, 1333), (Pixel{0x4c, 0xbd, 0xe9, 255}));
  EXPECT_EQ(Prepared(), std::vector<int>{1});
}

TEST_F(SteppedStartTest, ASceneThatCannotBeBuiltFails) {
  SteppedStart start("nowhere");
  // The failure shows in the very first step, and the generous time does not turn it into Working
  // or Ready.
  EXPECT_EQ(start.Step(*engine, 60), SteppedStart::Outcome::Failed);
  EXPECT_TRUE(counted.empty());
}

}  // namespace
}  // namespace engine::testing
