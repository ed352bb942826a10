/*
 * Tests which folder the platform picks for its data, steered by environment variables that point
 * into a temporary folder. The first case lets the preferred place work; the second makes it
 * impossible and expects the folder under HOME instead, with one log line.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/testing/ScopedEnv.h"
#include "engine/testing/TempDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::ScopedEnv;

TEST(DataFolderTest, IsSdlsPerUserFolderWhichExists) {
  testing::TempDir dir;
  ScopedEnv xdg("XDG_DATA_HOME", dir.path().string());
  const fs::path folder = Platform::DefaultDataFolder();
  EXPECT_EQ(folder, dir.path() / "Quilvane" / "Quilvane");
  EXPECT_TRUE(fs::is_directory(folder));
}

TEST(DataFolderTest, FallsBackToHomeWhenSdlCannotMakeItsFolder) {
  testing::TempDir dir;
  // A plain file cannot contain folders, so making one below this XDG_DATA_HOME fails.
  std::ofstream(dir.path() / "not-a-folder") << "x";
  ScopedEnv xdg("XDG_DATA_HOME", (dir.path() / "not-a-folder").string());
  ScopedEnv home("HOME", (dir.path() / "home").string());
  Log::Capture log;
  EXPECT_EQ(Platform::DefaultDataFolder(), dir.path() / "home" / ".local" / "share" / "Quilvane");
  EXPECT_EQ(log.lines().size(), 1u);
}

}  // namespace
}  // namespace engine
