#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/SteppedStart.h"
#include "engine/core/GameObject.h"
#include "engine/render/Drawable.h"
#include "engine/testing/EngineFixture.h"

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
  EXPECT_EQ(start.Step(*engine, 0), SteppedStart::Outcome::Working);
  EXPECT_EQ(engine->scenes().activeScene(), "home");
  EXPECT_EQ(Prepared(), (std::vector<int>{0, 0, 0}));
  // No time to spare: one drawable a step.
  const std::vector<std::vector<int>> expected = {{1, 0, 0}, {1, 1, 0}, {1, 1, 1}};
  for (size_t step = 0; step < expected.size(); ++step) {
    const auto outcome = start.Step(*engine, 0);
    EXPECT_EQ(Prepared(), expected[step]) << "step " << step;
    EXPECT_EQ(outcome, step + 1 < expected.size() ? SteppedStart::Outcome::Working : SteppedStart::Outcome::Ready);
  }
}

TEST_F(SteppedStartTest, AStepWithTimeToSparePreparesTheRest) {
  SteppedStart start("home");
  ASSERT_EQ(start.Step(*engine, 0), SteppedStart::Outcome::Working);
  ASSERT_EQ(start.Step(*engine, 0), SteppedStart::Outcome::Working);
  EXPECT_EQ(start.Step(*engine, 60), SteppedStart::Outcome::Ready);
  EXPECT_EQ(Prepared(), (std::vector<int>{1, 1, 1}));
}

TEST_F(SteppedStartTest, ASceneThatCannotBeBuiltFails) {
  SteppedStart start("nowhere");
  EXPECT_EQ(start.Step(*engine, 60), SteppedStart::Outcome::Failed);
  EXPECT_TRUE(counted.empty());
}

}  // namespace
}  // namespace engine::testing
