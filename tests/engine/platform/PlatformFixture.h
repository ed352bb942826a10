// A headless engine with its own data folder, as every platform test runs: nothing is opened
// or shown, and what would go to the system stays readable in memory.
#pragma once

#include "engine/testing/EngineFixture.h"

namespace engine::testing {

using PlatformFixture = EngineFixture;

}  // namespace engine::testing
