/*
 * Runs whole headless applications on temporary data folders and checks how each run ends: its
 * exit status, its log lines and what it leaves on disk. A counting component raises a stored
 * frame number in its Update, so the settings file tells how many frames ran and whether they were
 * saved. The failure cases are a folder already in use, an unwritable folder, a signal in mid-run
 * and a screenshot that cannot be written.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/app/Application.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/testing/FileSizeLimit.h"
#include "engine/testing/TempDir.h"

namespace engine::testing {
namespace {

namespace fs = std::filesystem;

// Counts frames into the settings; on frame signalAt (when set) the process gets that signal.
struct FrameCounter : Component {
  // Static because the scene creates the component itself, out of the test's reach. The count is
  // already 1 at the first comparison, so 0 means no signal.
  static inline int signalAt = 0;
  static inline int signal = 0;
  void Update() override {
    const int frames = Prefs::GetInt("frames") + 1;
    Prefs::SetInt("frames", frames);
    if (frames == signalAt) std::raise(signal);
  }
};

AppOptions Headless(const fs::path& dataDir, double seconds) {
  AppOptions options;
  options.headless = true;
  options.runFor = seconds;
  options.dataDir = dataDir;
  return options;
}

void RegisterCounting(Application& app) {
  app.scenes().Register("Counting", [] { GameObject::Create("counter")->AddComponent<FrameCounter>(); });
  app.scenes().Register("Still", [] {});
}

// Gives -1 both when there is no settings file and when the file lacks the count, so -1 means no
// frame was ever saved.
int StoredFrames(const fs::path& dataDir) {
  std::ifstream in(dataDir / "settings.json");
  if (!in) return -1;
  return nlohmann::json::parse(in, nullptr, false).value("frames", -1);
}

TEST(ApplicationExitTest, ASecondRunOnTheSameDataFolderNamesItAndEndsWithStatusOne) {
  TempDir dir;
  // Merely constructing the first application claims the folder; it has not run yet when the
  // second one is turned away.
  Application first(Headless(dir.path(), 0));
  RegisterCounting(first);
  Log::Capture log;
  {
    Application second(Headless(dir.path(), 1));
    RegisterCounting(second);
    EXPECT_EQ(second.Run("Counting"), 1);
    EXPECT_TRUE(log.Contains(dir.path().string()));
    EXPECT_TRUE(log.Contains("in use"));
  }
  EXPECT_EQ(StoredFrames(dir.path()), -1) << "the second run writes nothing";
  EXPECT_EQ(first.Run("Counting"), 0);
  // A run time of 0 still plays exactly one frame, and being refused did the first application's
  // folder no harm.
  EXPECT_EQ(StoredFrames(dir.path()), 1);
}

TEST(ApplicationExitTest, TheDataFolderIsFreeAgainOnceARunEnds) {
  TempDir dir;
  for (int run = 0; run < 2; ++run) {
    // Each pass destroys its application before the next is built, so the second pass meets the
    // folder as a finished run left it.
    Application app(Headless(dir.path(), 0));
    RegisterCounting(app);
    EXPECT_EQ(app.Run("Counting"), 0) << "run " << run;
  }
}

TEST(ApplicationExitTest, AnUnwritableDataFolderIsSaidAtStartAndFailsARunThatChangedSettings) {
  TempDir dir;
  std::ofstream(dir.path() / "blocker") << "a file where the folder should be";
  // A path below a regular file cannot be created whatever the user's rights, so this also fails
  // for root, where permission bits would not.
  const fs::path dataDir = dir.path() / "blocker" / "data";
  for (const char* scene : {"Counting", "Still"}) {
    SCOPED_TRACE(scene);
    // The capture must exist before the application, since the warning is logged during
    // construction.
    Log::Capture log;
    Application app(Headless(dataDir, 0.1));
    RegisterCounting(app);
    EXPECT_TRUE(log.Contains("progress will not be saved"));
    // Only the run that had settings to lose fails: Counting gives 1, Still gives 0. The
    // std::string makes this a comparison of text, not of pointers.
    EXPECT_EQ(app.Run(scene), scene == std::string("Counting") ? 1 : 0);
  }
}

TEST(ApplicationExitTest, SigintAndSigtermEndAHeadlessRunWithTheSettingsFlushed) {
  for (const int signal : {SIGINT, SIGTERM}) {
    SCOPED_TRACE(signal);
    TempDir dir;
    FrameCounter::signalAt = 10;
    FrameCounter::signal = signal;
    int status = 0;
    {
      // An hour of run time leaves the signal as the only thing that can end the run this early.
      Application app(Headless(dir.path(), 3600));
      RegisterCounting(app);
      status = app.Run("Counting");
      EXPECT_LT(app.engine().time().time(), 1.0);
    }
    // The shell's convention for death by signal: 130 for SIGINT, 143 for SIGTERM.
    EXPECT_EQ(status, 128 + signal);
    EXPECT_EQ(StoredFrames(dir.path()), 10);
    // The field outlives the test, so a leftover 10 would raise a signal in any later run that
    // counts that far.
    FrameCounter::signalAt = 0;
  }
}

TEST(ApplicationExitTest, AScreenshotThatCannotBeWrittenFailsTheRunAndLeavesNoFile) {
  TempDir dir;
  AppOptions options = Headless(dir.path() / "data", 0);
  options.screenshot = dir.path() / "shots" / "last.png";
  fs::create_directories(dir.path() / "shots");
  Application app(options);
  RegisterCounting(app);
  Log::Capture log;
  {
    // The limit covers only the run and is lifted before the checks.
    const FileSizeLimit full(1000);  // far less than a 750 x 1334 PNG
    EXPECT_EQ(app.Run("Counting"), 1);
  }
  EXPECT_TRUE(log.Contains("last.png"));
  EXPECT_TRUE(fs::is_empty(dir.path() / "shots")) << "neither a partial file nor a temporary";
}

TEST(ApplicationExitTest, AScreenshotOntoAnythingButARegularFileFailsTheRunAndLeavesItThere) {
  struct Case {
    const char* name;
    const char* kind;                           // as the log line says it
    std::function<bool(const fs::path&)> make;  // false: cannot be made here
    fs::file_type type;
  };
  const Case cases[] = {
      {"fifo", "a FIFO", [](const fs::path& p) { return ::mkfifo(p.c_str(), 0600) == 0; }, fs::file_type::fifo},
      {"link to a fifo", "a FIFO",
       [](const fs::path& p) {
         // The link is made before its target, which a symbolic link allows.
         fs::create_symlink(p.string() + ".fifo", p);
         return ::mkfifo((p.string() + ".fifo").c_str(), 0600) == 0;
       },
       fs::file_type::fifo},
      // The null device's numbers, made in a temporary folder (needs the right to make devices).
      {"device", "a device", [](const fs::path& p) { return ::mknod(p.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0; },
       fs::file_type::character},
      {"folder", "a folder", [](const fs::path& p) { return fs::create_directory(p); }, fs::file_type::directory},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const fs::path shot = dir.path() / "shot.png";
    // Skips a kind this system or user cannot create, so the case passes without being tested.
    if (!c.make(shot)) continue;
    AppOptions options = Headless(dir.path() / "data", 0);
    options.screenshot = shot;
    Application app(options);
    RegisterCounting(app);
    Log::Capture log;
    EXPECT_EQ(app.Run("Counting"), 1);
    EXPECT_TRUE(log.Contains(std::string("shot.png: is ") + c.kind)) << ::testing::PrintToString(log.lines());
    // status follows links, so the linked case also reports a FIFO: the target was not replaced by
    // a picture.
    EXPECT_EQ(fs::status(shot).type(), c.type);
  }
}

}  // namespace
}  // namespace engine::testing
