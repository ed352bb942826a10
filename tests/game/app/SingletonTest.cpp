// The once-per-process accessors: scene components kept across scene loads, later copies thrown
// away, and plain objects created once under a lock even when construction fails or races.
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/Harness.h"
#include "game/app/SceneSingleton.h"
#include "game/app/Singleton.h"

namespace game {
namespace {

// value marks one particular instance, as a replacement starts again at 0, and awakened counts how
// often that instance was set up.
class Tally final : public SceneSingleton<Tally> {
 public:
  int value = 0;
  int awakened = 0;

 protected:
  void AwakeInstance() override { ++awakened; }
};

engine::testing::Harness::Options WithTallyScene() {
  engine::testing::Harness::Options options;
  options.registerScenes = [](engine::SceneManager& scenes) {
    // The holder's name differs from the "Tally" that Instance() gives its own, so a test can tell
    // a placed holder from a created one.
    scenes.Register("Placed", [] { engine::GameObject::Create("PlacedTally")->AddComponent<Tally>(); });
    scenes.Register("Empty", [] {});
    scenes.Register("AsksWhileBuilding", [] {
      engine::GameObject::Create("Builder");
      // If setup waited for the build to end, awakened would still be 0 here and the test would
      // read 0 instead of 1.
      Tally::Instance().value = Tally::Instance().awakened;  // set up already, mid-build
    });
  };
  return options;
}

TEST(SceneSingletonTest, InstanceCreatesAHolderNamedAfterTheTypeThatSurvivesSceneLoads) {
  engine::testing::Harness harness(WithTallyScene());
  harness.LoadScene("Empty");
  Tally& first = Tally::Instance();
  EXPECT_EQ(first.gameObject()->name(), "Tally");
  EXPECT_EQ(first.gameObject()->components().size(), 1u);
  first.value = 42;
  harness.LoadScene("Empty");
  harness.Frame();
  EXPECT_EQ(&Tally::Instance(), &first);
  EXPECT_EQ(Tally::Instance().value, 42);
  EXPECT_EQ(first.awakened, 1);
}

TEST(SceneSingletonTest, ASceneLoadedAgainThrowsItsNewCopyAwayAndKeepsTheFirst) {
  engine::testing::Harness harness(WithTallyScene());
  harness.LoadScene("Placed");
  harness.Frame();
  // Existing() looks without creating. Instance() would make a new Tally here and hide a scene
  // that failed to place one.
  Tally* first = Tally::Existing();
  ASSERT_NE(first, nullptr);
  first->value = 7;
  harness.LoadScene("Placed");
  harness.Frame();
  EXPECT_EQ(&Tally::Instance(), first);
  EXPECT_EQ(Tally::Instance().value, 7);
  // Counts whole objects, not components: the second copy's holder has to go too, not just the
  // Tally on it.
  int holders = 0;
  for (engine::GameObject* root : harness.engine().world().roots())
    if (root->name() == "PlacedTally" && !root->isDestroyed()) ++holders;
  EXPECT_EQ(holders, 1);
}

TEST(SceneSingletonTest, AnInstanceMadeWhileASceneIsBuiltIsSetUpOnReturn) {
  engine::testing::Harness harness(WithTallyScene());
  harness.LoadScene("AsksWhileBuilding");
  EXPECT_EQ(Tally::Instance().value, 1);
  EXPECT_EQ(Tally::Instance().awakened, 1);
}

TEST(SceneSingletonTest, ADestroyedHolderCountsAsNone) {
  engine::testing::Harness harness(WithTallyScene());
  harness.LoadScene("Empty");
  Tally& first = Tally::Instance();
  first.value = 3;
  engine::GameObject::Destroy(first.gameObject());
  harness.Frame();
  // Has to come before Instance(), which creates a replacement. From here on, first must not be
  // used; the replacement's 0 instead of 3 shows that nothing was carried over.
  EXPECT_EQ(Tally::Existing(), nullptr);
  EXPECT_EQ(Tally::Instance().value, 0);
}

TEST(SceneSingletonTest, AFreshEngineStartsWithoutTheOldInstance) {
  {
    // The inner scope ends the first engine before the second starts, so a leftover 9 could only
    // come from an instance that outlived its engine.
    engine::testing::Harness harness(WithTallyScene());
    Tally::Instance().value = 9;
  }
  engine::testing::Harness harness(WithTallyScene());
  EXPECT_EQ(Tally::Existing(), nullptr);
  EXPECT_EQ(Tally::Instance().value, 0);
}

// The private constructor and the friend declaration leave Singleton as the only way to make one.
// The counter is atomic because a broken lock would let several threads construct at once.
class Counted final : public Singleton<Counted> {
 public:
  static inline std::atomic<int> constructed{0};

 private:
  friend class Singleton<Counted>;
  Counted() { ++constructed; }
};

TEST(SingletonTest, RacingFirstUsesConstructOnce) {
  std::vector<std::thread> threads;
  // Sized up front, so each thread writes its own slot without a lock or a reallocation; the slots
  // are read only after the joins.
  std::vector<Counted*> seen(16, nullptr);
  for (size_t t = 0; t < seen.size(); ++t) threads.emplace_back([&seen, t] { seen[t] = &Counted::Instance(); });
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(Counted::constructed.load(), 1);
  for (Counted* p : seen) EXPECT_EQ(p, seen.front());
}

// Counts before it throws, so attempt 1 fails and attempt 2 succeeds. The count and the instance
// last for the whole process, so the test below has to be the first user.
class Flaky final : public Singleton<Flaky> {
 public:
  static inline int attempts = 0;

 private:
  friend class Singleton<Flaky>;
  Flaky() {
    if (++attempts == 1) throw std::runtime_error("first construction fails");
  }
};

TEST(SingletonTest, AThrowingConstructorPassesTheExceptionOnAndReleasesTheLock) {
  EXPECT_THROW(Flaky::Instance(), std::runtime_error);
  // A held lock would deadlock here; a recorded half-made instance would skip construction.
  Flaky& made = Flaky::Instance();
  EXPECT_EQ(Flaky::attempts, 2);
  EXPECT_EQ(&Flaky::Instance(), &made);
}

}  // namespace
}  // namespace game
