// A bare engine on a virtual clock whose tween manager the tests step by chosen deltas.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineFixture.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/TweenManager.h"

namespace engine::testing {

class TweenFixture : public EngineFixture {
 protected:
  TweenManager& tweens() { return engine->Service<TweenManager>(); }
  // One tween phase with the same game and real delta.
  void Step(float dt) { tweens().Update(dt, dt); }
  void Steps(int count, float dt) {
    for (int i = 0; i < count; ++i) Step(dt);
  }
  // Carries out queued destruction, as the end of a frame does.
  void EndFrame() { engine->world().ProcessDestroyQueue(); }
};

}  // namespace engine::testing
