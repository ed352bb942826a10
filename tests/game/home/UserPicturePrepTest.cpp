// The player's own pictures made ready to play: a good PNG or JPEG fitted into the cache once and
// given a cover, a flat one taken with a note, and every kind of bad file refused with its reason,
// without being decoded when its header already says too much and without being copied in.
#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>

#include "engine/core/OpenFolder.h"
#include "engine/core/StopToken.h"
#include "engine/render/Texture.h"
#include "engine/testing/FileText.h"
#include "engine/testing/TempDir.h"
#include "game/core/PictureFit.h"
#include "game/home/PictureCache.h"
#include "game/home/UserPicturePrep.h"
#include "tests/game/home/PictureFixtures.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using Problem = PictureFile::Problem;

// Works in a "pictures" folder one level inside a temporary one, so that tests can put the
// player's other files beside it. GoogleTest builds a new fixture for each test, so no files carry
// over.
class UserPicturePrepTest : public ::testing::Test {
 protected:
  UserPicturePrepTest() { fs::create_directories(folder); }
  // Every name in a folder with what it holds (a file's text, or what a link or folder is).
  static std::map<std::string, std::string> Contents(const fs::path& of) {
    std::map<std::string, std::string> contents;
    // The link test comes first because is_directory follows links and would report a link to a
    // folder as a folder. Subfolders are not entered.
    for (const auto& entry : fs::directory_iterator(of))
      contents[entry.path().filename()] = entry.is_symlink()     ? "link"
                                          : entry.is_directory() ? "folder"
                                                                 : engine::testing::FileText(entry.path());
    return contents;
  }
  // Declared before folder, which is built from its path; members are initialised in this order.
  engine::testing::TempDir dir;
  const fs::path folder = dir.path() / "pictures";
};

// One picture is wide and the other tall, and both must come out at the same fixed size. This also
// covers both formats and the cover made from the cached copy.
TEST_F(UserPicturePrepTest, AGoodPictureIsFittedIntoTheCacheOnceWithACover) {
  for (const char* name : {"photo.png", "photo.jpg"}) {
    SCOPED_TRACE(name);
    const fs::path file = std::string(name).ends_with("png")
                              ? fixtures::WritePng(folder / name, 1600, 900, fixtures::Busy)
                              : fixtures::WriteJpeg(folder / name, 900, 1600, fixtures::Busy);
    const UserPicturePrep::Prepared prepared = UserPicturePrep::Prepare(folder, name);
    ASSERT_TRUE(prepared.taken()) << prepared.why();
    EXPECT_TRUE(prepared.prepared);
    EXPECT_EQ(prepared.name, name);
    EXPECT_EQ(prepared.bytes, fs::file_size(file));
    const fs::path copy = UserPicturePrep::CopyPath(folder, name);
    EXPECT_EQ(copy.parent_path(), folder / ".cache");
    EXPECT_FALSE(prepared.hardToTell);
    const auto cached = engine::Texture::FromFile(copy);
    ASSERT_NE(cached, nullptr);
    EXPECT_EQ(cached->width(), PictureFit::kWidth);
    EXPECT_EQ(cached->height(), PictureFit::kHeight);
    const auto cover = UserPicturePrep::Cover(copy);
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->width(), UserPicturePrep::kCoverWidth);
    EXPECT_EQ(cover->height(), UserPicturePrep::kCoverHeight);

    // Looked at again, the cache is read instead of being written anew.
    const auto written = fs::last_write_time(copy);
    // Makes the picture plainly older than its copy. A second writing would give the copy a new
    // time, so the unchanged time below shows it was left alone.
    fs::last_write_time(file, written - std::chrono::hours(1));
    EXPECT_TRUE(UserPicturePrep::Prepare(folder, name).taken());
    EXPECT_EQ(fs::last_write_time(copy), written);
  }
}

TEST_F(UserPicturePrepTest, APlainPictureIsTakenWithANote) {
  // The file is written while the argument is worked out, so it exists before Prepare runs. Only
  // its name is passed, since Prepare takes the folder separately.
  const UserPicturePrep::Prepared prepared =
      UserPicturePrep::Prepare(folder, fixtures::WritePng(folder / "sky.png", 800, 600, fixtures::Plain).filename());
  EXPECT_TRUE(prepared.taken());
  EXPECT_TRUE(prepared.hardToTell);
}

// Each case makes its file under its own name in the shared folder, then offers it twice: in place
// through Prepare, and from outside through Adopt. Both must give the same problem.
TEST_F(UserPicturePrepTest, BadFilesAreRefusedWithTheirReason) {
  struct Case {
    const char* name;
    std::function<fs::path(const fs::path&)> make;
    Problem problem;
    std::string_view why;
  };
  // The sizes sit at the edges: 10000 x 5001 is 50,010,000 pixels, just over the limit, while
  // 0xffffffff squared would wrap to 1 in 32 bits and look tiny.
  const Case cases[] = {
      {"notes.txt", [](const fs::path& f) { return fixtures::WriteText(f, "shopping: eggs, milk\n"); },
       Problem::NotAPicture, "is not a PNG or JPEG"},
      {"empty.png", [](const fs::path& f) { return fixtures::WriteText(f, ""); }, Problem::NotAPicture,
       "is not a PNG or JPEG"},
      {"cut.jpg",
       [](const fs::path& f) {
         fixtures::WriteJpeg(f, 1200, 900, fixtures::Busy);
         // Keeps the first 60 percent, so the file still starts as a JPEG and runs out in its
         // picture data.
         fixtures::CutShort(f, 0.6);
         return f;
       },
       Problem::Damaged, "is damaged or cut short"},
      {"cut.png",
       [](const fs::path& f) {
         fixtures::WritePng(f, 1200, 900, fixtures::Busy);
         fixtures::CutShort(f, 0.6);
         return f;
       },
       Problem::Damaged, "is damaged or cut short"},
      // Its header alone says too much: were it decoded, the missing data would call it damaged.
      {"huge.png", [](const fs::path& f) { return fixtures::WritePngHeader(f, 10000, 5001); }, Problem::TooManyPixels,
       "is over 50 megapixels"},
      {"endless.png", [](const fs::path& f) { return fixtures::WritePngHeader(f, 0xffffffff, 0xffffffff); },
       Problem::TooManyPixels, "is over 50 megapixels"},
      {"zero.png", [](const fs::path& f) { return fixtures::WritePngHeader(f, 0, 100); }, Problem::Damaged,
       "is damaged or cut short"},
      {"heavy.png",
       [](const fs::path& f) {
         fixtures::WritePng(f, 64, 64, fixtures::Busy);
         // One byte over the limit, with a complete small PNG at the front, so it is the size that
         // must get it refused.
         fs::resize_file(f, PictureFile::kMaxBytes + 1);  // sparse: costs no disk
         return f;
       },
       Problem::TooManyBytes, "is over 100 MB"},
      {"folder.png",
       [](const fs::path& f) {
         // The name promises a PNG, but a folder stands there.
         fs::create_directory(f);
         return f;
       },
       Problem::NotAPicture, "is not a PNG or JPEG"},
      {"pipe.jpg",
       [](const fs::path& f) {
         mkfifo(f.c_str(), 0600);  // opening it would wait for a writer for ever
         return f;
       },
       Problem::NotAPicture, "is not a PNG or JPEG"},
      // Every coefficient of every colour in a scan of its own: 190 scans, each a pass over the picture.
      {"scans.jpg", [](const fs::path& f) { return fixtures::WriteProgressiveJpeg(f, 640, 480, fixtures::Busy, 1); },
       Problem::Damaged, "is damaged or cut short"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path file = c.make(folder / c.name);
    const UserPicturePrep::Prepared prepared = UserPicturePrep::Prepare(folder, c.name);
    EXPECT_FALSE(prepared.taken());
    EXPECT_EQ(prepared.problem, c.problem);
    EXPECT_EQ(prepared.why(), c.why);
    // A refused file must leave no prepared copy behind.
    EXPECT_FALSE(fs::exists(UserPicturePrep::CopyPath(folder, c.name)));

    // Dropped from elsewhere, it is not copied in either.
    const UserPicturePrep::Prepared dropped = UserPicturePrep::Adopt(file, dir.path() / "other");
    EXPECT_EQ(dropped.problem, c.problem);
    // The test never creates "other" itself; the check holds whether or not the folder was made.
    EXPECT_FALSE(fs::exists(dir.path() / "other" / c.name));
  }
}

// Needs no files, so it does without the fixture: the error number is put straight into a default
// result, and the wording is read back. Full disk and used-up quota share one sentence, as do the
// two ways of not being allowed to write; EIO gets the one that names no cause.
TEST(UserPicturePrepWhyTest, APictureThatCannotBeSavedSaysWhy) {
  const struct {
    int error;
    std::string_view why;
  } cases[] = {
      {ENOSPC, "could not be saved: the disk is full"},
      {EDQUOT, "could not be saved: the disk is full"},
      {EROFS, "could not be saved: the pictures folder is read-only"},
      {EACCES, "could not be saved: the pictures folder is read-only"},
      {EIO, "could not be saved in the pictures folder"},
  };
  for (const auto& c : cases) {
    UserPicturePrep::Prepared prepared;
    prepared.storeError = c.error;
    // The problem field is left at its default, so the storing error alone must be enough to make
    // the picture not taken.
    EXPECT_FALSE(prepared.taken());
    EXPECT_EQ(prepared.why(), c.why) << c.error;
  }
}

// Puts a link to the player's files in three places in turn: as the cache folder, as a prepared
// copy, and as the cache folder again when it is cleared. The steps build on each other, so their
// order matters.
TEST_F(UserPicturePrepTest, NothingOutsideTheCacheIsWrittenOrRemovedThroughALink) {
  const fs::path elsewhere = dir.path() / "Photos";
  fs::create_directories(elsewhere);
  fixtures::WritePng(elsewhere / "victim.png", 64, 64, fixtures::Busy);
  fixtures::WriteText(elsewhere / "target.txt", "the player's own");
  // Noted once the player's files are in place and before any link leads to them, for the
  // comparison at the end.
  const auto before = Contents(elsewhere);
  fixtures::WritePng(folder / "photo.png", 900, 700, fixtures::Busy);
  fixtures::WritePng(folder / "other.png", 900, 700, fixtures::Busy);

  // The cache folder a link to the player's photos: moved aside, and a folder of the game's made.
  fs::create_directory_symlink(elsewhere, folder / ".cache");
  // Has to succeed before going on: the next link is placed inside the real .cache that this call
  // leaves.
  ASSERT_TRUE(UserPicturePrep::Prepare(folder, "photo.png").taken());
  EXPECT_TRUE(fs::is_symlink(folder / ".cache.moved-1"));
  // The prepared copy a link to a file of theirs: the link is replaced, the file is not.
  fs::create_symlink(elsewhere / "target.txt", UserPicturePrep::CopyPath(folder, "other.png"));
  ASSERT_TRUE(UserPicturePrep::Prepare(folder, "other.png").taken());
  EXPECT_FALSE(fs::is_symlink(UserPicturePrep::CopyPath(folder, "other.png")));
  // Clearing out a cache that is a link again removes nothing of theirs.
  fs::remove_all(folder / ".cache");
  // Possible only because the real .cache was just removed; creating a link over an existing name
  // throws.
  fs::create_directory_symlink(elsewhere, folder / ".cache");
  int error = 0;
  const engine::UniqueFd pictures = engine::OpenFolder(folder, error);
  // With no names to keep, every copy counts as unneeded, the hardest case for the player's files.
  // The opened cache is a temporary that lives to the end of this statement, so its descriptor
  // stays valid during the call.
  PictureCache::Forget(PictureCache::Open(pictures.get(), error).get(), {});

  // Compares names and contents, so a file added, removed or overwritten would show.
  EXPECT_EQ(Contents(elsewhere), before);
}

// Each case blocks the cache in its own way, then checks that the picture is still prepared and
// that the obstacle was renamed, not deleted. The long name has no obstacle; the name itself is
// the difficulty.
TEST_F(UserPicturePrepTest, WhatBlocksTheCacheIsMovedAsideAndAnyNameCanBePlayed) {
  const struct {
    const char* what;
    std::string name;
    std::function<void(const fs::path& copy)> block;
    std::function<bool(const fs::path& copy)> kept;  // what was in the way is still there
  } cases[] = {
      {"the cache folder is a file", "a.png",
       [&](const fs::path&) {
         // Works because the loop has just made .cache anew and empty; remove throws on a folder
         // with something in it.
         fs::remove(folder / ".cache");
         fixtures::WriteText(folder / ".cache", "mine");
       },
       [&](const fs::path&) { return engine::testing::FileText(folder / ".cache.moved-1") == "mine"; }},
      {"a folder where the copy goes", "b.png", [](const fs::path& copy) { fs::create_directories(copy / "inside"); },
       [](const fs::path& copy) { return fs::is_directory(copy.string() + ".moved-1/inside"); }},
      {"a name of 250 bytes", std::string(246, 'n') + ".png", [](const fs::path&) {},
       [](const fs::path&) { return true; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Starts each case from an empty folder, so the first name for something moved aside is again
    // ".moved-1".
    fs::remove_all(folder);
    fs::create_directories(folder / ".cache");
    const fs::path copy = UserPicturePrep::CopyPath(folder, c.name);
    fixtures::WritePng(folder / c.name, 900, 700, fixtures::Busy);
    c.block(copy);
    const UserPicturePrep::Prepared prepared = UserPicturePrep::Prepare(folder, c.name);
    EXPECT_TRUE(prepared.taken()) << prepared.why();
    EXPECT_TRUE(fs::is_regular_file(copy));
    // The copy's name must stay short however long the picture's is. Common file systems stop at
    // 255 bytes, and 250 plus the 8 of ".moved-1" would already be 258.
    EXPECT_LT(copy.filename().string().size(), 24u);
    EXPECT_TRUE(c.kept(copy));
  }
}

// The same picture is reached through two links. Prepare refuses the one in the folder, while
// Adopt follows the one dropped from outside and names its copy after the file it leads to,
// real.png and not shortcut.png.
TEST_F(UserPicturePrepTest, ALinkInTheFolderIsRefusedButADroppedLinkBringsItsFile) {
  const fs::path elsewhere = dir.path() / "Downloads";
  fs::create_directories(elsewhere);
  const fs::path real = fixtures::WritePng(elsewhere / "real.png", 700, 550, fixtures::Busy);
  fs::create_symlink(real, folder / "link.png");
  fs::create_symlink(real, elsewhere / "shortcut.png");

  const UserPicturePrep::Prepared linked = UserPicturePrep::Prepare(folder, "link.png");
  EXPECT_EQ(linked.problem, Problem::Link);
  EXPECT_EQ(linked.why(), "is a link: put the picture itself in the folder");

  const UserPicturePrep::Prepared dropped = UserPicturePrep::Adopt(elsewhere / "shortcut.png", folder);
  ASSERT_TRUE(dropped.taken()) << dropped.why();
  EXPECT_EQ(dropped.name, "real.png");
  // symlink_status does not follow links, so this fails if the link was copied in place of the
  // picture.
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder / "real.png")));
}

TEST_F(UserPicturePrepTest, AStopEndsTheDecodingAndIsNoRefusalWhileAProgressivePhotoIsTaken) {
  fixtures::WritePng(folder / "large.png", 3000, 2000, fixtures::Busy);
  // Bands of 63 give four scans, against the 190 of the file refused in the bad files test: being
  // progressive is not itself a reason to refuse.
  fixtures::WriteProgressiveJpeg(folder / "progressive.jpg", 900, 700, fixtures::Busy, 63);
  engine::StopSource stop;
  // Requested before the work begins, so the result does not depend on timing.
  stop.request_stop();
  const UserPicturePrep::Prepared stopped = UserPicturePrep::Prepare(folder, "large.png", stop.get_token());
  EXPECT_EQ(stopped.problem, Problem::Stopped);
  // Stopping must not leave a copy that a later start could take for a finished one.
  EXPECT_FALSE(fs::exists(UserPicturePrep::CopyPath(folder, "large.png")));

  const UserPicturePrep::Prepared progressive = UserPicturePrep::Prepare(folder, "progressive.jpg");
  EXPECT_TRUE(progressive.taken()) << progressive.why();
}

// The steps depend on each other: each adopted file takes a name that the next one has to avoid.
TEST_F(UserPicturePrepTest, ADroppedPictureIsCopiedInUnderAFreeVisibleName) {
  const fs::path elsewhere = dir.path() / "Downloads";
  fs::create_directories(elsewhere);
  const fs::path photo = fixtures::WritePng(elsewhere / "beach.png", 700, 550, fixtures::Busy);
  const fs::path hidden = fixtures::WritePng(elsewhere / ".secret.png", 700, 550, fixtures::Busy);
  // Holds text, not a picture, so the name is taken whatever the file contains, and the first copy
  // has to become "beach (2).png".
  fixtures::WriteText(folder / "beach.png", "the player's own file of that name");

  const UserPicturePrep::Prepared first = UserPicturePrep::Adopt(photo, folder);
  ASSERT_TRUE(first.taken()) << first.why();
  EXPECT_EQ(first.name, "beach (2).png");
  EXPECT_TRUE(fs::is_regular_file(UserPicturePrep::CopyPath(folder, "beach (2).png")));
  EXPECT_EQ(fs::file_size(folder / "beach (2).png"), fs::file_size(photo));
  // The player's file keeps its length, so the new picture was not written over it.
  EXPECT_EQ(fs::file_size(folder / "beach.png"), std::string("the player's own file of that name").size());
  // The same photo dropped again gets a copy of its own: (2) is now taken, so (3) is next.
  EXPECT_EQ(UserPicturePrep::Adopt(photo, folder).name, "beach (3).png");
  // The leading dot goes, since it would hide the picture in the folder.
  EXPECT_EQ(UserPicturePrep::Adopt(hidden, folder).name, "secret.png");

  // A file of the folder itself dropped again is prepared where it is.
  EXPECT_EQ(UserPicturePrep::Adopt(folder / "beach (2).png", folder).name, "beach (2).png");
  // With (2) and (3) taken, (4) is the name another copy would have got, so its absence shows none
  // was made.
  EXPECT_FALSE(fs::exists(folder / "beach (4).png"));
}

}  // namespace
}  // namespace game
