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

// XDG_DATA_HOME counts only when it is an absolute path: an empty value would put the folder at
// the root, a relative one move it with the working folder.
TEST(DataFolderTest, XdgDataHomeCountsOnlyAsAnAbsolutePath) {
  struct Case {
    const char* name;
    std::optional<std::string> xdgDataHome;  // relative to the test's folder when it starts with '+'
    fs::path expected;                       // below the test's folder
  };
  const fs::path fromHome = fs::path("home") / ".local" / "share" / "Quilvane" / "Quilvane";
  const Case cases[] = {
      {"absolute", "+xdg", fs::path("xdg") / "Quilvane" / "Quilvane"},
      {"unset", std::nullopt, fromHome},
      {"empty", "", fromHome},
      {"relative", "data", fromHome},
      {"dot relative", "./data", fromHome},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TempDir dir;
    const fs::path work = dir.path() / "work";
    fs::create_directories(work);
    const fs::path before = fs::current_path();
    fs::current_path(work);  // a relative value would land here
    ScopedEnv home("HOME", (dir.path() / "home").string());
    std::optional<ScopedEnv> xdg;
    if (!c.xdgDataHome)
      xdg.emplace("XDG_DATA_HOME", std::nullopt);
    else if (c.xdgDataHome->starts_with('+'))
      xdg.emplace("XDG_DATA_HOME", (dir.path() / c.xdgDataHome->substr(1)).string());
    else
      xdg.emplace("XDG_DATA_HOME", *c.xdgDataHome);
    Log::Capture log;
    const fs::path folder = Platform::DefaultDataFolder();
    fs::current_path(before);
    EXPECT_EQ(folder, dir.path() / c.expected);
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_TRUE(fs::is_empty(work));
    EXPECT_TRUE(log.lines().empty());
  }
}

}  // namespace
}  // namespace engine
