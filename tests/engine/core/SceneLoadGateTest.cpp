// A scene whose files are not there yet: the gate keeps its load queued while the current scene
// runs on, lets it through once it says so, and never holds a load made at once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/core/CoreFixture.h"

namespace engine::testing {
namespace {

class SceneLoadGateTest : public CoreFixture {
 protected:
  SceneLoadGateTest() {
    engine->scenes().Register("Home", [] { GameObject::Create("home"); });
    engine->scenes().Register("Level", [] { GameObject::Create("level"); });
    engine->scenes().SetLoadGate([this](std::string_view scene) {
      asked.emplace_back(scene);
      return scene != "Level" || levelReady;
    });
  }
  bool levelReady = false;
  std::vector<std::string> asked;
};

TEST_F(SceneLoadGateTest, HeldLoadWaitsWithTheCurrentSceneRunningThenGoesThrough) {
  ASSERT_TRUE(engine->scenes().LoadSceneNow("Home"));
  ASSERT_TRUE(engine->scenes().LoadScene("Level"));
  Run(0.5);
  EXPECT_EQ(engine->scenes().activeScene(), "Home");
  EXPECT_NE(GameObject::Find("home"), nullptr);
  EXPECT_TRUE(engine->scenes().loadPending());
  EXPECT_GT(asked.size(), 1u) << "asked again every frame";

  levelReady = true;
  Frame();
  EXPECT_EQ(engine->scenes().activeScene(), "Level");
  EXPECT_EQ(GameObject::Find("home"), nullptr);
  EXPECT_NE(GameObject::Find("level"), nullptr);
  EXPECT_FALSE(engine->scenes().loadPending());
}

TEST_F(SceneLoadGateTest, ALaterRequestReplacesTheHeldOne) {
  ASSERT_TRUE(engine->scenes().LoadSceneNow("Home"));
  ASSERT_TRUE(engine->scenes().LoadScene("Level"));
  Frame();
  ASSERT_TRUE(engine->scenes().LoadScene("Home"));
  Frame();
  EXPECT_FALSE(engine->scenes().loadPending());
  EXPECT_EQ(asked.back(), "Home");
}

TEST_F(SceneLoadGateTest, LoadingAtOncePassesTheGate) {
  ASSERT_TRUE(engine->scenes().LoadSceneNow("Level"));
  EXPECT_EQ(engine->scenes().activeScene(), "Level");
  EXPECT_TRUE(asked.empty());
}

}  // namespace
}  // namespace engine::testing
