// A headless engine with its own data folder, as every platform test runs: nothing is opened
// or shown, and what would go to the system stays readable in memory.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/testing/TempDir.h"

namespace engine::testing {

class PlatformFixture : public ::testing::Test {
 protected:
  PlatformFixture() {
    EngineConfig config;
    config.dataDir = dir.path();
    config.headless = true;
    engine = std::make_unique<Engine>(config, clock);
  }

  TempDir dir;
  VirtualClock clock;
  std::unique_ptr<Engine> engine;
};

}  // namespace engine::testing
