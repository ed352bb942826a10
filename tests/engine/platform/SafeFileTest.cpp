// Files kept in a folder that anything else may change: a FIFO read without waiting, links never
// written or read through, a name taken never written over, a folder in the way moved aside.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <set>
#include <string>

#include "engine/core/FolderEntries.h"
#include "engine/core/OpenFolder.h"
#include "engine/core/TemporaryName.h"
#include "engine/platform/SafeFile.h"
#include "engine/testing/FileText.h"
#include "engine/testing/TempDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The span only points into the string. A temporary such as Bytes("new") lives until the end of
// the full expression, so pass the result straight to a call and do not store it.
std::span<const std::uint8_t> Bytes(const std::string& text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

class SafeFileTest : public ::testing::Test {
 protected:
  // Both folders must exist before the descriptor is opened, since the tests reach files through
  // it by bare name.
  SafeFileTest() {
    fs::create_directories(folder);
    fs::create_directories(outside);
    std::ofstream(outside / "target.txt") << "the player's own";
    int error = 0;
    fd = engine::OpenFolder(folder, error);
  }
  // Members are built in the order they are declared, and the two paths need dir first. The
  // descriptor comes last, so it is also the first to be destroyed.
  testing::TempDir dir;
  const fs::path folder = dir.path() / "folder";
  const fs::path outside = dir.path() / "outside";
  engine::UniqueFd fd;
};

TEST_F(SafeFileTest, ReadingTakesOnlyARegularFileAndNeverWaits) {
  ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);  // opened for reading, it would wait for a writer
  fs::create_symlink(outside / "target.txt", folder / "link");
  std::ofstream(folder / "photo") << "bytes";

  EXPECT_FALSE(SafeFile::Read(fd.get(), "pipe", 100).regular);
  // ELOOP is what open reports for a link it was told not to follow, so the target's text is never
  // reached.
  EXPECT_EQ(SafeFile::Read(fd.get(), "link", 100).error, ELOOP);
  const SafeFile::Contents photo = SafeFile::Read(fd.get(), "photo", 100);
  EXPECT_TRUE(photo.regular);
  EXPECT_EQ(std::string(photo.data.begin(), photo.data.end()), "bytes");
  // The file holds five bytes; a limit of two gives nothing at all, not the first two.
  EXPECT_TRUE(SafeFile::Read(fd.get(), "photo", 2).data.empty()) << "over the limit: not read";
}

TEST_F(SafeFileTest, WritingReplacesALinkAndMovesAFolderAsideNeverWritingThrough) {
  fs::create_symlink(outside / "target.txt", folder / "copy.png");
  fs::create_directory(folder / "blocked.png");
  // The link itself gives way to a new file. Had the write gone through it, target.txt outside
  // would now read "new".
  ASSERT_EQ(SafeFile::Replace(fd.get(), "copy.png", Bytes("new")), 0);
  ASSERT_EQ(SafeFile::Replace(fd.get(), "blocked.png", Bytes("new")), 0);

  EXPECT_EQ(engine::testing::FileText(outside / "target.txt"), "the player's own");
  EXPECT_FALSE(fs::is_symlink(folder / "copy.png"));
  EXPECT_EQ(engine::testing::FileText(folder / "copy.png"), "new");
  EXPECT_EQ(engine::testing::FileText(folder / "blocked.png"), "new");
  EXPECT_TRUE(fs::is_directory(folder / "blocked.png.moved-1"));

  // Unlike Replace, CreateNew refuses a name in use and leaves the content there as it was.
  EXPECT_EQ(SafeFile::CreateNew(fd.get(), "copy.png", Bytes("other")), EEXIST);
  EXPECT_EQ(engine::testing::FileText(folder / "copy.png"), "new");
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
  EXPECT_EQ(names, (std::set<std::string>{"copy.png", "blocked.png", "blocked.png.moved-1"})) << "no temporary left";
}

TEST(SafeFile, OnlyATemporaryOfAnotherRunIsLeftBehind) {
  // The four digits after ".tmp-" stand for the run that made the temporary.
  const std::string own = TemporaryName("copy.png");
  std::string other = own;
  // The run's digits start right after the prefix, so the prefix's length is the index of the
  // first. It is changed in place to a digit that surely differs: 0 becomes 1, anything else
  // becomes 0.
  char& runDigit = other[TemporaryPrefix("copy.png").size()];
  runDigit = runDigit == '0' ? '1' : '0';
  EXPECT_FALSE(SafeFile::IsLeftBehind(own)) << "this game's, in flight";
  EXPECT_TRUE(SafeFile::IsLeftBehind(other)) << "a killed game's";
  // This older form counts as left behind even with the running process's own id in it.
  EXPECT_TRUE(SafeFile::IsLeftBehind(".new-" + std::to_string(::getpid()) + "-0-0")) << "an earlier version's";
  EXPECT_FALSE(SafeFile::IsLeftBehind("copy.png"));
  EXPECT_FALSE(SafeFile::IsLeftBehind("copy.png.tmp-" + std::string(11, '0'))) << "one digit short";
}

TEST_F(SafeFileTest, AFolderOfItsOwnIsNeverALink) {
  fs::create_directory_symlink(outside, folder / ".cache");
  std::ofstream(folder / ".data") << "a file where the folder goes";
  int error = 0;
  for (const char* name : {".cache", ".data"}) {
    SCOPED_TRACE(name);
    // Whatever holds the name, a link or a plain file, is moved aside and a real folder is made
    // and opened in its place.
    const engine::UniqueFd own = SafeFile::OpenOwnFolder(fd.get(), name, error);
    ASSERT_TRUE(own) << error;
    // symlink_status looks at the entry itself; is_directory on the bare path would follow a link
    // and be true for it too.
    EXPECT_TRUE(fs::is_directory(fs::symlink_status(folder / name)));
    // The name matches the file outside on purpose: if .cache still led there, this write would
    // replace the player's text.
    EXPECT_EQ(SafeFile::Replace(own.get(), "target.txt", Bytes("new")), 0);
  }
  EXPECT_TRUE(fs::is_symlink(folder / ".cache.moved-1"));
  EXPECT_EQ(engine::testing::FileText(folder / ".data.moved-1"), "a file where the folder goes");
  EXPECT_EQ(engine::testing::FileText(outside / "target.txt"), "the player's own");
  EXPECT_FALSE(engine::RemoveRegular(fd.get(), ".cache.moved-1")) << "a link is never removed";
}

}  // namespace
}  // namespace engine
