/*
 * Exercises the settings store against real files: the tests build stores on a temporary folder
 * and check both what the getters return and what settings.json and its neighbours hold on disk. A
 * restart is played by letting one store go out of scope and opening another on the same folder,
 * so the inner braces matter: closing a store saves its unsaved changes or finishes a background
 * write. Log captures count the store's lines, so a capture has to exist before the step it
 * measures. The cases run from plain round trips through unusable files, links and permissions to
 * failed writes, the writer thread and the static Prefs functions.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/testing/FileText.h"
#include "engine/testing/TempDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The temporary stream closes at the end of its statement, so the text has reached the file before
// the caller opens a store on it. An existing file is truncated.
void WriteText(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// GoogleTest builds a new fixture object for each test and each parameter, so no test sees
// another's folder.
class PrefsStoreTest : public ::testing::Test {
 protected:
  fs::path settings() const { return dir.path() / "settings.json"; }
  // The copies of corrupt files moved aside, oldest name first.
  std::vector<fs::path> CorruptCopies() const {
    std::vector<fs::path> copies;
    for (const auto& entry : fs::directory_iterator(dir.path()))
      if (entry.path().filename().string().starts_with("settings.json.corrupt-")) copies.push_back(entry.path());
    // A directory iterator gives entries in no fixed order.
    std::sort(copies.begin(), copies.end());
    return copies;
  }
  testing::TempDir dir;
};

TEST_F(PrefsStoreTest, ValuesSurviveARestartAsAFlatJsonObject) {
  // None of these three folders exists yet; the save has to create them.
  const fs::path dataDir = dir.path() / "not" / "yet" / "there";
  {
    PrefsStore store(dataDir);
    store.SetInt("level", 7);
    // The lowest int is written as a difference because 2147483648 does not fit in an int and the
    // minus sign would be applied only afterwards.
    store.SetInt("negative", -2147483647 - 1);
    store.SetString("name", "Zoë \"the\" quilter");
    store.SetString("empty", "");
    store.SetInt("overwritten", 1);
    store.SetInt("overwritten", 2);
    EXPECT_TRUE(store.Flush());
  }
  const fs::path file = dataDir / "settings.json";
  auto json = nlohmann::json::parse(testing::FileText(file));
  ASSERT_TRUE(json.is_object());
  // Five keys from six sets: the second set of "overwritten" replaces the first instead of adding
  // an entry.
  EXPECT_EQ(json.size(), 5u);
  EXPECT_TRUE(json["level"].is_number_integer());
  EXPECT_TRUE(json["name"].is_string());
  EXPECT_EQ(std::distance(fs::directory_iterator(dataDir), fs::directory_iterator{}), 1) << "no temporary left";

  PrefsStore reopened(dataDir);
  EXPECT_EQ(reopened.GetInt("level"), 7);
  EXPECT_EQ(reopened.GetInt("negative"), -2147483647 - 1);
  EXPECT_EQ(reopened.GetString("name"), "Zoë \"the\" quilter");
  EXPECT_TRUE(reopened.HasKey("empty"));
  // A stored empty string counts as a value, so the default is not used.
  EXPECT_EQ(reopened.GetString("empty", "default"), "");
  EXPECT_EQ(reopened.GetInt("overwritten"), 2);
}

TEST_F(PrefsStoreTest, MissingKeysAndKeysOfTheOtherTypeGiveTheDefault) {
  PrefsStore store(dir.path());
  EXPECT_EQ(store.GetInt("missing", 42), 42);
  EXPECT_EQ(store.GetString("missing", "fallback"), "fallback");
  EXPECT_FALSE(store.HasKey("missing"));

  store.SetString("word", "12");
  store.SetInt("number", 5);
  // The text "12" is not converted to a number: a key of the other type behaves like a missing
  // one.
  EXPECT_EQ(store.GetInt("word", -1), -1);
  EXPECT_EQ(store.GetString("number", "none"), "none");

  // A key can change type; the old value is gone.
  store.SetInt("word", 3);
  EXPECT_EQ(store.GetInt("word", -1), 3);
  EXPECT_EQ(store.GetString("word", "none"), "none");
}

TEST_F(PrefsStoreTest, DeletionsArePersisted) {
  {
    PrefsStore store(dir.path());
    store.SetInt("a", 1);
    store.SetInt("b", 2);
    store.SetString("c", "three");
    // Puts all three keys on disk, so the deletion below has to change a file that already holds
    // "a". No flush follows it; closing the store must save it.
    store.Flush();
    store.DeleteKey("a");
    EXPECT_FALSE(store.HasKey("a"));
  }
  {
    PrefsStore store(dir.path());
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_EQ(store.GetInt("b"), 2);
    store.DeleteAll();
  }
  PrefsStore store(dir.path());
  EXPECT_FALSE(store.HasKey("b"));
  EXPECT_FALSE(store.HasKey("c"));
  // Clearing the store rewrites the file as an empty object rather than removing it; parsing would
  // throw if there were no JSON text left.
  EXPECT_TRUE(nlohmann::json::parse(testing::FileText(settings())).empty());
}

TEST_F(PrefsStoreTest, FlushWithNothingChangedWritesNothing) {
  PrefsStore store(dir.path());
  EXPECT_FALSE(store.dirty());
  // True means that nothing is left unsaved, not that a file was written.
  EXPECT_TRUE(store.Flush());
  EXPECT_FALSE(fs::exists(settings()));

  store.SetInt("coins", 10);
  store.SetString("name", "x");
  EXPECT_TRUE(store.dirty());
  ASSERT_TRUE(store.Flush());
  ASSERT_TRUE(fs::exists(settings()));

  // Remove the file behind the store's back: only a real change may bring it back.
  fs::remove(settings());
  EXPECT_TRUE(store.Flush());
  store.SetInt("coins", 10);     // same value
  store.SetString("name", "x");  // same value
  store.DeleteKey("never-set");
  // Setting an equal value or deleting an absent key must not mark the store as changed; otherwise
  // the next flush would bring the removed file back.
  EXPECT_FALSE(store.dirty());
  EXPECT_TRUE(store.Flush());
  EXPECT_FALSE(fs::exists(settings()));

  store.SetInt("coins", 11);
  EXPECT_TRUE(store.Flush());
  EXPECT_TRUE(fs::exists(settings()));
}

TEST_F(PrefsStoreTest, ReadingAndClosingAnUnchangedStoreDoesNotRewriteTheFile) {
  WriteText(settings(), "{\"a\": 1}");
  {
    PrefsStore store(dir.path());
    EXPECT_EQ(store.GetInt("a"), 1);
    // With the file gone while the store is still open, a needless save on close would show as a
    // new file.
    fs::remove(settings());
  }
  EXPECT_FALSE(fs::exists(settings()));
}

// The name also becomes the suffix of the test's name, so it must be unique and hold only letters,
// digits and underscores.
struct CorruptCase {
  const char* name;
  std::string content;
};
// Names the case in test listings instead of dumping its bytes.
void PrintTo(const CorruptCase& c, std::ostream* os) { *os << c.name; }

// The fixture base already derives from Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class PrefsCorruptFileTest : public PrefsStoreTest, public ::testing::WithParamInterface<CorruptCase> {};

TEST_P(PrefsCorruptFileTest, IsMovedAsideWithOneLogLineAndTheStoreStartsFromDefaults) {
  WriteText(settings(), GetParam().content);
  Log::Capture log;
  PrefsStore store(dir.path());
  EXPECT_EQ(log.lines().size(), 1u);
  // Some of the contents include "a": 1, yet the default comes back: nothing is salvaged from a
  // file that is rejected.
  EXPECT_EQ(store.GetInt("a", 9), 9);
  EXPECT_FALSE(store.HasKey("a"));
  EXPECT_FALSE(fs::exists(settings()));
  ASSERT_EQ(CorruptCopies().size(), 1u);
  EXPECT_EQ(testing::FileText(CorruptCopies()[0]), GetParam().content);

  // The next write starts a good file and keeps the corrupt one for inspection.
  store.SetInt("a", 1);
  EXPECT_TRUE(store.Flush());
  EXPECT_EQ(PrefsStore(dir.path()).GetInt("a"), 1);
  ASSERT_EQ(CorruptCopies().size(), 1u);
  EXPECT_EQ(testing::FileText(CorruptCopies()[0]), GetParam().content);
  // Still the line from opening: neither the save nor the two later stores found anything to
  // report.
  EXPECT_EQ(log.lines().size(), 1u);
}

// Not all of these are broken JSON. The array and the number parse but are not objects, and the
// last case is a valid object padded with 1048576 spaces to 1048584 bytes, so it is turned down
// for its size alone.
INSTANTIATE_TEST_SUITE_P(Files, PrefsCorruptFileTest,
                         ::testing::Values(CorruptCase{"garbage", "\x01\x7f\xfe not json at all"},
                                           CorruptCase{"truncated", "{\"a\": 1, \"b\": \"unfinish"},
                                           CorruptCase{"array", "[1, 2, 3]"}, CorruptCase{"number", "42"},
                                           CorruptCase{"trailing_garbage", "{\"a\": 1} }"}, CorruptCase{"empty", ""},
                                           CorruptCase{"over_a_megabyte",
                                                       "{\"a\": 1" + std::string(1 << 20, ' ') + "}"}),
                         [](const ::testing::TestParamInfo<CorruptCase>& p) { return std::string(p.param.name); });

TEST_F(PrefsStoreTest, AFolderInPlaceOfTheFileIsMovedAside) {
  // Makes settings.json itself a folder.
  fs::create_directories(settings());
  Log::Capture log;
  PrefsStore store(dir.path());
  EXPECT_EQ(log.lines().size(), 1u);
  ASSERT_EQ(CorruptCopies().size(), 1u);
  EXPECT_TRUE(fs::is_directory(CorruptCopies()[0]));
  store.SetInt("a", 1);
  // Moving the folder aside freed the name, so the save can put a regular file there.
  EXPECT_TRUE(store.Flush());
}

// Opening these for reading would block for ever or never end; they are set aside unread.
TEST_F(PrefsStoreTest, AFifoOrADeviceInPlaceOfTheFileIsSetAsideWithoutReadingIt) {
  for (const bool fifo : {true, false}) {
    SCOPED_TRACE(fifo ? "FIFO" : "link to /dev/zero");
    // Clears the first round's copy and saved file, so that the count of one holds in both rounds.
    // The link is removed, not what it points to.
    fs::remove_all(dir.path());
    fs::create_directories(dir.path());
    if (fifo)
      ASSERT_EQ(::mkfifo(settings().c_str(), 0600), 0);
    else
      fs::create_symlink("/dev/zero", settings());
    Log::Capture log;
    PrefsStore store(dir.path());
    EXPECT_EQ(log.lines().size(), 1u);
    // The helper matches names only, so it can count a FIFO or a device link without opening it.
    EXPECT_EQ(CorruptCopies().size(), 1u);
    store.SetInt("a", 1);
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(PrefsStore(dir.path()).GetInt("a"), 1);
  }
}

TEST_F(PrefsStoreTest, EachCorruptFileIsKeptBesideTheEarlierOnes) {
  for (const char* content : {"first bad", "second bad", "third bad"}) {
    WriteText(settings(), content);
    // The constructor moves the bad file aside, and the unchanged store writes nothing on closing,
    // so each round leaves exactly one more copy.
    PrefsStore store(dir.path());
  }
  const std::vector<fs::path> copies = CorruptCopies();
  ASSERT_EQ(copies.size(), 3u);
  std::vector<std::string> contents;
  for (const auto& copy : copies) contents.push_back(testing::FileText(copy));
  // The copies' names need not sort in the order they were made, so the contents are compared as a
  // set.
  std::sort(contents.begin(), contents.end());
  EXPECT_EQ(contents, (std::vector<std::string>{"first bad", "second bad", "third bad"}));
}

TEST_F(PrefsStoreTest, AFileThatCannotBeReadIsNeverWrittenOver) {
  // Reading /proc/self/mem from its start fails with an I/O error, even for root.
  fs::create_symlink("/proc/self/mem", settings());
  Log::Capture log;
  {
    PrefsStore store(dir.path());
    // Unlike a corrupt file, one that cannot be read may still hold good settings, so it stays in
    // place and the store refuses to save over it.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.Contains("will not be saved"));
    EXPECT_EQ(store.GetInt("Level", 1), 1);
    store.SetInt("Level", 2);
    EXPECT_FALSE(store.Flush()) << "unsaved progress is a failed flush";
    EXPECT_FALSE(store.Flush());
  }
  // Counted after the store has closed: the two refused flushes and the closing add no line of
  // their own.
  EXPECT_EQ(log.lines().size(), 1u);
  EXPECT_TRUE(fs::is_symlink(settings()));
  // Reads the link itself, since following it would run into the failing read again.
  EXPECT_EQ(fs::read_symlink(settings()), "/proc/self/mem");
  EXPECT_TRUE(CorruptCopies().empty());
}

TEST_F(PrefsStoreTest, AFileWithoutReadPermissionIsLeftAsItIs) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads any file";
  WriteText(settings(), R"({"Level": 40})");
  fs::permissions(settings(), fs::perms::none);
  {
    PrefsStore store(dir.path());
    store.SetInt("Level", 1);
    EXPECT_FALSE(store.Flush());
  }
  // Access is given back only so that the content can be checked; 40 shows that neither the flush
  // nor the closing store replaced the file.
  fs::permissions(settings(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(PrefsStore(dir.path()).GetInt("Level"), 40);
}

TEST_F(PrefsStoreTest, EntriesOfAnotherJsonTypeAreKeptAsTheyAreAndReadAsTheDefaultSaidOnce) {
  // "big" exceeds the largest int, 2147483647, so it counts as another type, while "low" is
  // exactly the smallest int and is read normally.
  WriteText(settings(),
            R"({"Level": "7", "name": "Ada", "big": 3000000000, "fraction": 1.5, "flag": true,
                "list": [1, {"x": null}], "object": {"x": 1}, "nothing": null, "low": -2147483648})");
  Log::Capture log;
  PrefsStore store(dir.path());
  EXPECT_TRUE(log.lines().empty()) << "entries the game never reads are not worth a line";
  EXPECT_EQ(store.GetInt("Level", 1), 1);
  EXPECT_EQ(store.GetInt("Level", 1), 1);
  EXPECT_EQ(store.GetString("big", "none"), "none");
  EXPECT_EQ(store.GetInt("flag", 5), 5);
  // One line per key, not per read: "Level" was read twice but logged once, and "big" and "flag"
  // add one each, which makes 3.
  EXPECT_EQ(log.lines().size(), 3u);
  EXPECT_TRUE(log.Contains("\"Level\""));
  EXPECT_EQ(store.GetString("name"), "Ada");
  EXPECT_EQ(store.GetInt("low"), -2147483647 - 1);
  for (const char* kept : {"Level", "big", "fraction", "flag", "list", "object", "nothing"})
    EXPECT_TRUE(store.HasKey(kept)) << kept;

  store.SetInt("coins", 3);
  store.SetInt("flag", 1);  // a value the game sets replaces the one it could not read
  ASSERT_TRUE(store.Flush());
  const auto json = nlohmann::json::parse(testing::FileText(settings()));
  // Still a string after the rewrite: reading it as an int gave the default but did not change the
  // entry.
  EXPECT_EQ(json["Level"], "7");
  EXPECT_EQ(json["big"], 3000000000u);
  EXPECT_EQ(json["fraction"], 1.5);
  EXPECT_EQ(json["list"], nlohmann::json::parse(R"([1, {"x": null}])"));
  EXPECT_EQ(json["object"], nlohmann::json::parse(R"({"x": 1})"));
  EXPECT_TRUE(json["nothing"].is_null());
  EXPECT_EQ(json["flag"], 1);
  EXPECT_EQ(json["coins"], 3);
  EXPECT_TRUE(CorruptCopies().empty());
}

TEST_F(PrefsStoreTest, ARewrittenFileKeepsItsPermissions) {
  // Modes the usual umask would narrow, and one narrower than a new file gets.
  const mode_t umaskBefore = ::umask(022);
  // The modes are 0600, 0660 and 0774. A umask of 022 would cut 0660 to 0640 and 0774 to 0754, so
  // the save must restore the mode explicitly. Each mode lets the owner read and write, which the
  // next round needs to refill the same file.
  for (const fs::perms mode :
       {fs::perms::owner_read | fs::perms::owner_write,
        fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::group_write,
        fs::perms::owner_all | fs::perms::group_all | fs::perms::others_read}) {
    SCOPED_TRACE(static_cast<int>(mode));
    WriteText(settings(), "{\"Gold\": 1}");
    fs::permissions(settings(), mode);
    PrefsStore store(dir.path());
    store.SetInt("Gold", 2);
    ASSERT_TRUE(store.Flush());
    EXPECT_EQ(PrefsStore(dir.path()).GetInt("Gold"), 2) << "really rewritten";
    EXPECT_EQ(fs::status(settings()).permissions(), mode);
  }
  ::umask(umaskBefore);
}

TEST_F(PrefsStoreTest, AWriteNeverFollowsALinkPlantedAsTheTemporary) {
  const fs::path outside = dir.path() / "outside.txt";
  WriteText(outside, "precious");
  fs::create_directories(dir.path() / "data");
  // Opening either name for writing in the ordinary way would follow the link and overwrite the
  // outside file.
  for (const char* planted : {"settings.json.tmp", "settings.json.tmp-000000000000"})
    fs::create_symlink(outside, dir.path() / "data" / planted);
  {
    PrefsStore store(dir.path() / "data");
    store.SetInt("coins", 9);
    ASSERT_TRUE(store.Flush());
  }
  EXPECT_EQ(testing::FileText(outside), "precious");
  EXPECT_EQ(PrefsStore(dir.path() / "data").GetInt("coins"), 9);
  EXPECT_TRUE(fs::exists(outside));
}

TEST_F(PrefsStoreTest, ASymlinkedFileStaysALinkAndItsTargetIsReplaced) {
  const fs::path synced = dir.path() / "synced" / "quilvane-settings.json";
  WriteText(synced, R"({"Level": 4})");
  fs::create_directories(dir.path() / "data");
  const fs::path link = dir.path() / "data" / "settings.json";
  // A relative target is resolved from the folder that holds the link, here "data", not from the
  // working directory.
  fs::create_symlink("../synced/quilvane-settings.json", link);
  {
    PrefsStore store(dir.path() / "data");
    EXPECT_EQ(store.GetInt("Level"), 4);
    store.SetInt("Level", 5);
    ASSERT_TRUE(store.Flush());
  }
  // Renaming a new file onto the link's own path would turn it into a regular file and leave the
  // target at level 4; the save has to replace the target instead.
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(nlohmann::json::parse(testing::FileText(synced))["Level"], 5);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path() / "synced"), fs::directory_iterator{}), 1)
      << "no temporary is left beside the target";
}

TEST_F(PrefsStoreTest, TemporariesOfAKilledWriteAreRemovedAtTheNextStart) {
  WriteText(dir.path() / "settings.json.tmp-0123456789ab", "{\"half\": ");
  WriteText(dir.path() / "keep.txt", "x");
  PrefsStore store(dir.path());
  // The cleanup happens in the constructor, before any value is set or flushed, and leaves
  // unrelated files alone.
  EXPECT_FALSE(fs::exists(dir.path() / "settings.json.tmp-0123456789ab"));
  EXPECT_TRUE(fs::exists(dir.path() / "keep.txt"));
}

TEST_F(PrefsStoreTest, AFailedWriteIsLoggedOnceKeepsTheValuesAndIsRetried) {
  // A regular file where the data folder should be makes every write fail, even for root.
  const fs::path blocker = dir.path() / "blocker";
  WriteText(blocker, "x");
  PrefsStore store(blocker / "data");
  store.SetInt("coins", 5);
  // Starts after the store was opened, so only lines from the flushes are counted.
  Log::Capture log;
  EXPECT_FALSE(store.Flush());
  store.SetString("name", "Ada");
  EXPECT_FALSE(store.Flush());
  EXPECT_FALSE(store.Flush());
  // Three failed flushes, one line, even though a value changed in between.
  EXPECT_EQ(log.lines().size(), 1u);
  EXPECT_TRUE(store.dirty());
  EXPECT_EQ(store.GetInt("coins"), 5);

  // With the file gone, the next save can create a folder of the same name, and it carries both
  // values set during the failures.
  fs::remove(blocker);
  EXPECT_TRUE(store.Flush());
  EXPECT_FALSE(store.dirty());
  PrefsStore reopened(blocker / "data");
  EXPECT_EQ(reopened.GetInt("coins"), 5);
  EXPECT_EQ(reopened.GetString("name"), "Ada");
}

TEST_F(PrefsStoreTest, AWriteHandedToTheWriterThreadLandsInOrderAndIsNotLostOnClose) {
  {
    PrefsStore store(dir.path());
    store.SetInt("level", 1);
    store.FlushInBackground();
    // Handing the write over already clears the flag, before the data is known to be on disk. Only
    // after waiting may the file be read.
    EXPECT_FALSE(store.dirty());
    store.WaitForBackgroundWrites();
    EXPECT_EQ(nlohmann::json::parse(testing::FileText(settings())).value("level", 0), 1);

    // Handed over faster than the disk takes them: the file ends with the newest.
    for (int level = 2; level <= 50; ++level) {
      store.SetInt("level", level);
      store.FlushInBackground();
    }
    store.WaitForBackgroundWrites();
    // The states in between are not checked, only that no older one lands after level 50.
    EXPECT_EQ(nlohmann::json::parse(testing::FileText(settings())).value("level", 0), 50);

    store.SetInt("level", 51);
    store.FlushInBackground();
  }  // closed with that write perhaps still under way
  // The closing store must have finished the pending write, or this would still read 50.
  EXPECT_EQ(PrefsStore(dir.path()).GetInt("level"), 51);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator{}), 1) << "no temporary left";
}

TEST_F(PrefsStoreTest, AFailedBackgroundWriteIsLoggedOnceAndRetriedUntilItLands) {
  const fs::path blocker = dir.path() / "blocker";
  WriteText(blocker, "x");
  PrefsStore store(blocker / "data");
  store.SetInt("coins", 5);
  Log::Capture log;
  store.FlushInBackground();
  store.WaitForBackgroundWrites();
  // The failure is known only once the writer has run, so the flag is checked after the wait; a
  // failed write sets it again.
  EXPECT_TRUE(store.dirty()) << "unsaved again";
  // Each round hands over and fails again, because the store is still dirty, yet the log stays at
  // one line.
  for (int frame = 0; frame < 3; ++frame) {
    store.FlushInBackground();
    store.WaitForBackgroundWrites();
  }
  EXPECT_EQ(log.lines().size(), 1u);
  EXPECT_FALSE(store.Flush()) << "a flush that waits says so too";

  fs::remove(blocker);
  store.FlushInBackground();
  store.WaitForBackgroundWrites();
  EXPECT_FALSE(store.dirty());
  // After a logged failure the recovery is logged too.
  EXPECT_TRUE(log.Contains("written again"));
  EXPECT_EQ(PrefsStore(blocker / "data").GetInt("coins"), 5);
}

TEST_F(PrefsStoreTest, InvalidUtf8IsWrittenReplacedRatherThanLosingTheFile) {
  {
    PrefsStore store(dir.path());
    store.SetInt("coins", 3);
    // The byte 0xff never occurs in valid UTF-8, and nlohmann's dump throws on it by default,
    // which would cost the other keys their save as well.
    store.SetString("name", std::string("bad \xff byte"));
    EXPECT_TRUE(store.Flush());
  }
  PrefsStore reopened(dir.path());
  EXPECT_EQ(reopened.GetInt("coins"), 3);
  // Only the key is checked, as the bad byte does not come back unchanged.
  EXPECT_TRUE(reopened.HasKey("name"));
}

TEST_F(PrefsStoreTest, PrefsFunctionsUseTheRunningEnginesStoreWhichFlushesOnShutdown) {
  VirtualClock clock;
  EngineConfig config;
  config.dataDir = dir.path();
  config.headless = true;
  {
    Engine engine(config, clock);
    // The static functions reach the store of the running engine, so they are called only while an
    // Engine exists.
    Prefs::SetInt("best", 12);
    Prefs::SetString("player", "Ada");
    Prefs::SetInt("gone", 1);
    Prefs::DeleteKey("gone");
    EXPECT_EQ(engine.prefs().GetInt("best"), 12);
    EXPECT_EQ(Prefs::GetString("player"), "Ada");
    EXPECT_EQ(Prefs::GetInt("player", -1), -1);
    EXPECT_FALSE(Prefs::HasKey("gone"));
    EXPECT_FALSE(fs::exists(settings()));  // nothing written until a flush
  }
  // The first engine is gone by now, and its shutdown wrote the file this one reads. The clock is
  // declared outside the block because both engines use it.
  Engine engine(config, clock);
  EXPECT_EQ(Prefs::GetInt("best"), 12);
  EXPECT_EQ(Prefs::GetString("player"), "Ada");
}

}  // namespace
}  // namespace engine
