// A test fixture holding a bare headless engine on a virtual clock, with its own data folder;
// module tests derive from it and step only the frame phases they need.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/testing/TempDir.h"

namespace engine::testing {

class EngineFixture : public ::testing::Test {
 protected:
  EngineFixture() { engine = std::make_unique<Engine>(Config(), clock); }
  ~EngineFixture() override { engine.reset(); }

  EngineConfig Config() const {
    EngineConfig config;
    config.dataDir = dir.path();
    config.seed = 7;
    config.headless = true;
    return config;
  }

  TempDir dir;
  VirtualClock clock;
  std::unique_ptr<Engine> engine;
};

}  // namespace engine::testing
