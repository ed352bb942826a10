// A bare engine on a virtual clock whose tween manager the tests step by chosen deltas.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/testing/TempDir.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/TweenManager.h"

namespace engine::testing {

class TweenFixture : public ::testing::Test {
 protected:
  TweenFixture() {
    EngineConfig config;
    config.dataDir = dir.path();
    config.headless = true;
    engine = std::make_unique<Engine>(config, clock);
  }
  ~TweenFixture() override { engine.reset(); }

  TweenManager& tweens() { return engine->Service<TweenManager>(); }
  // One tween phase with the same game and real delta.
  void Step(float dt) { tweens().Update(dt, dt); }
  void Steps(int count, float dt) {
    for (int i = 0; i < count; ++i) Step(dt);
  }
  // Carries out queued destruction, as the end of a frame does.
  void EndFrame() { engine->world().ProcessDestroyQueue(); }

  TempDir dir;
  VirtualClock clock;
  std::unique_ptr<Engine> engine;
};

}  // namespace engine::testing
