#include <gtest/gtest.h>

#include "engine/testing/Harness.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Shortcuts.h"

namespace engine::testing {
namespace {

// Callbacks of a sequence that belongs to no object may point into the scene that made it,
// so a scene load ends such sequences; one that belongs to a surviving object goes on.
TEST(TweenSceneLoadTest, LoadEndsTheSceneSequencesAndKeepsThoseOfSurvivors) {
  Harness harness;
  harness.engine().scenes().Register("Level", [] {});
  harness.engine().scenes().Register("Other", [] {});
  harness.LoadScene("Level");
  GameObject* service = GameObject::Create("service");
  service->DontDestroyOnLoad();

  int sceneCalls = 0, serviceCalls = 0;
  Sequence scene = tween::Sequence();
  scene.AppendInterval(0.5f).AppendCallback([&] { ++sceneCalls; });
  Sequence kept = tween::Sequence();
  kept.SetTarget(service);
  kept.AppendInterval(0.5f).AppendCallback([&] { ++serviceCalls; });
  Tween delayed = tween::DelayedCall(0.5f, [&] { ++sceneCalls; });

  harness.Frame();
  Scenes::Load("Other");
  harness.Step(1.0);
  EXPECT_EQ(sceneCalls, 0);
  EXPECT_FALSE(scene.IsActive());
  EXPECT_FALSE(delayed.IsActive());
  EXPECT_EQ(serviceCalls, 1);
}

}  // namespace
}  // namespace engine::testing
