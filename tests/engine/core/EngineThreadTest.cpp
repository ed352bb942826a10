// The engine is used by one thread at a time: a debug build stops a thread that touches it without
// having been handed it, and a thread it was handed to uses it until it is handed back.
#include <gtest/gtest.h>

#include <thread>

#include "engine/core/Engine.h"
#include "engine/testing/EngineFixture.h"

namespace engine::testing {
namespace {

class EngineThreadTest : public EngineFixture {
 protected:
  EngineThreadTest() { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(EngineThreadTest, AThreadThatWasNotHandedTheEngineIsStopped) {
#if defined(NDEBUG)
  GTEST_SKIP() << "the check is compiled out of release builds";
#endif
  const char* broken = "the engine is used by a thread it was not handed to";
  EXPECT_DEATH(std::thread([this] { engine->world(); }).join(), broken);
  EXPECT_DEATH(std::thread([] { Engine::Get(); }).join(), broken);
  // Handed away, it is no longer the maker's.
  EXPECT_DEATH(
      {
        engine->HandTo({});
        engine->scenes();
      },
      broken);
}

TEST_F(EngineThreadTest, AThreadHandedTheEngineUsesItUntilItIsHandedBack) {
  engine->HandTo({});
  std::thread([this] {
    engine->HandTo(std::this_thread::get_id());
    Engine::Get().prefs().SetInt("built", 1);
    engine->HandTo({});
  }).join();
  engine->HandTo(std::this_thread::get_id());
  EXPECT_EQ(engine->prefs().GetInt("built", 0), 1);
}

}  // namespace
}  // namespace engine::testing
