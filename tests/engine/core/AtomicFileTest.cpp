// An atomic save step by step: the data is written and flushed to disk before the rename, and the
// folder is flushed after it; a step that fails leaves the old content and no temporary behind.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/testing/FileText.h"
#include "engine/testing/TempDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

size_t EntriesIn(const fs::path& folder) {
  return static_cast<size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator{}));
}

// Writes down each call a save makes, by name, and fails the one named `failing` with EIO.
class RecordedCalls {
 public:
  RecordedCalls() {
    const AtomicFileCalls system = SystemFileCalls();
    AtomicFileCalls recorded;
    recorded.write = [this, system](int fd, const char* data, std::size_t size) -> long {
      return Call("write", [&] { return system.write(fd, data, size); });
    };
    recorded.fsync = [this, system](int fd) {
      struct stat status {};
      const bool folder = ::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode);
      return static_cast<int>(Call(folder ? "flush folder" : "flush data", [&] { return system.fsync(fd); }));
    };
    recorded.rename = [this, system](const char* from, const char* to) {
      return static_cast<int>(Call("rename", [&] { return system.rename(from, to); }));
    };
    before_ = ReplaceAtomicFileCalls(recorded);
  }
  ~RecordedCalls() { ReplaceAtomicFileCalls(before_); }

  std::vector<std::string> calls;
  std::string failing;

 private:
  template <typename F>
  long Call(const std::string& name, F&& real) {
    calls.push_back(name);
    if (name == failing) {
      errno = EIO;
      return -1;
    }
    return real();
  }
  AtomicFileCalls before_;
};

TEST(AtomicFile, TheDataIsWrittenAndFlushedBeforeTheRenameAndTheFolderIsFlushedAfterIt) {
  const testing::TempDir dir;
  const RecordedCalls recorded;
  ASSERT_EQ(WriteFileAtomically(dir.path() / "settings.json", "{\"Gold\":7}"), "");
  EXPECT_EQ(recorded.calls, (std::vector<std::string>{"write", "flush data", "rename", "flush folder"}));
  EXPECT_EQ(testing::FileText(dir.path() / "settings.json"), "{\"Gold\":7}");
}

TEST(AtomicFile, AFailedWriteFlushOrRenameKeepsTheOldContentAndLeavesNoTemporary) {
  struct Case {
    const char* failing;
    bool saved;
    std::vector<std::string> calls;  // up to the failing one: nothing is tried after it
  };
  const Case cases[] = {
      {"write", false, {"write"}},
      {"flush data", false, {"write", "flush data"}},
      {"rename", false, {"write", "flush data", "rename"}},
      // The new file is in place by then: only its durability against power loss is weaker.
      {"flush folder", true, {"write", "flush data", "rename", "flush folder"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.failing);
    const testing::TempDir dir;
    const fs::path file = dir.path() / "settings.json";
    ASSERT_EQ(WriteFileAtomically(file, "old"), "");
    RecordedCalls recorded;
    recorded.failing = c.failing;
    const std::string error = WriteFileAtomically(file, "new");
    EXPECT_EQ(error.empty(), c.saved) << error;
    EXPECT_EQ(recorded.calls, c.calls);
    EXPECT_EQ(testing::FileText(file), c.saved ? "new" : "old");
    EXPECT_EQ(EntriesIn(dir.path()), 1u) << "no temporary left";
  }
}

TEST(AtomicFile, SettingsWhoseFlushToDiskFailsAreNotSavedAndStayToBeWrittenAgain) {
  const testing::TempDir dir;
  {
    PrefsStore store(dir.path());
    store.SetInt("Gold", 7);
    ASSERT_TRUE(store.Flush());
  }
  PrefsStore store(dir.path());
  store.SetInt("Gold", 9);
  {
    RecordedCalls recorded;
    recorded.failing = "flush data";
    const Log::Capture log;
    EXPECT_FALSE(store.Flush());
    EXPECT_TRUE(log.Contains("cannot sync"));
  }
  EXPECT_TRUE(store.dirty());
  EXPECT_EQ(PrefsStore(dir.path()).GetInt("Gold"), 7) << "the file still holds the last good save";
  EXPECT_TRUE(store.Flush());
  EXPECT_EQ(PrefsStore(dir.path()).GetInt("Gold"), 9);
}

}  // namespace
}  // namespace engine
