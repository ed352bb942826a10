// The player's own pictures made ready to play: a good PNG or JPEG fitted into the cache once and
// given a cover, a flat one taken with a note, and every kind of bad file refused with its reason,
// without being decoded when its header already says too much and without being copied in.
#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "engine/render/Texture.h"
#include "engine/testing/TempDir.h"
#include "game/core/PictureFit.h"
#include "game/home/UserPicturePrep.h"
#include "tests/game/home/PictureFixtures.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using Problem = PictureFile::Problem;

class UserPicturePrepTest : public ::testing::Test {
 protected:
  UserPicturePrepTest() { fs::create_directories(folder); }
  engine::testing::TempDir dir;
  const fs::path folder = dir.path() / "pictures";
};

TEST_F(UserPicturePrepTest, AGoodPictureIsFittedIntoTheCacheOnceWithACover) {
  for (const char* name : {"photo.png", "photo.jpg"}) {
    SCOPED_TRACE(name);
    const fs::path file = std::string(name).ends_with("png") ? fixtures::WritePng(folder / name, 1600, 900, fixtures::Busy)
                                                             : fixtures::WriteJpeg(folder / name, 900, 1600, fixtures::Busy);
    const UserPicturePrep::Prepared prepared = UserPicturePrep::Prepare(file);
    ASSERT_TRUE(prepared.taken()) << prepared.why();
    EXPECT_EQ(prepared.name, name);
    EXPECT_EQ(prepared.picture, folder / ".cache" / (std::string(name) + ".png"));
    EXPECT_FALSE(prepared.hardToTell);
    const auto cached = engine::Texture::FromFile(prepared.picture);
    ASSERT_NE(cached, nullptr);
    EXPECT_EQ(cached->width(), PictureFit::kWidth);
    EXPECT_EQ(cached->height(), PictureFit::kHeight);
    ASSERT_NE(prepared.cover, nullptr);
    EXPECT_EQ(prepared.cover->width(), UserPicturePrep::kCoverWidth);
    EXPECT_EQ(prepared.cover->height(), UserPicturePrep::kCoverHeight);

    // Looked at again, the cache is read instead of being written anew.
    const auto written = fs::last_write_time(prepared.picture);
    fs::last_write_time(file, written - std::chrono::hours(1));
    EXPECT_TRUE(UserPicturePrep::Prepare(file).taken());
    EXPECT_EQ(fs::last_write_time(prepared.picture), written);
  }
}

TEST_F(UserPicturePrepTest, APlainPictureIsTakenWithANote) {
  const UserPicturePrep::Prepared prepared =
      UserPicturePrep::Prepare(fixtures::WritePng(folder / "sky.png", 800, 600, fixtures::Plain));
  EXPECT_TRUE(prepared.taken());
  EXPECT_TRUE(prepared.hardToTell);
}

TEST_F(UserPicturePrepTest, BadFilesAreRefusedWithTheirReason) {
  struct Case {
    const char* name;
    std::function<fs::path(const fs::path&)> make;
    Problem problem;
    std::string_view why;
  };
  const Case cases[] = {
      {"notes.txt", [](const fs::path& f) { return fixtures::WriteText(f, "shopping: eggs, milk\n"); },
       Problem::NotAPicture, "is not a PNG or JPEG"},
      {"empty.png", [](const fs::path& f) { return fixtures::WriteText(f, ""); }, Problem::NotAPicture,
       "is not a PNG or JPEG"},
      {"cut.jpg",
       [](const fs::path& f) {
         fixtures::WriteJpeg(f, 1200, 900, fixtures::Busy);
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
         fs::resize_file(f, PictureFile::kMaxBytes + 1);  // sparse: costs no disk
         return f;
       },
       Problem::TooManyBytes, "is over 100 MB"},
      {"folder.png",
       [](const fs::path& f) {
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
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path file = c.make(folder / c.name);
    const UserPicturePrep::Prepared prepared = UserPicturePrep::Prepare(file);
    EXPECT_FALSE(prepared.taken());
    EXPECT_EQ(prepared.problem, c.problem);
    EXPECT_EQ(prepared.why(), c.why);
    EXPECT_FALSE(fs::exists(UserPicturePrep::CacheFile(file)));

    // Dropped from elsewhere, it is not copied in either.
    const UserPicturePrep::Prepared dropped = UserPicturePrep::Adopt(file, dir.path() / "other");
    EXPECT_EQ(dropped.problem, c.problem);
    EXPECT_FALSE(fs::exists(dir.path() / "other" / c.name));
  }
}

TEST_F(UserPicturePrepTest, ADroppedPictureIsCopiedInUnderAFreeVisibleName) {
  const fs::path elsewhere = dir.path() / "Downloads";
  fs::create_directories(elsewhere);
  const fs::path photo = fixtures::WritePng(elsewhere / "beach.png", 700, 550, fixtures::Busy);
  const fs::path hidden = fixtures::WritePng(elsewhere / ".secret.png", 700, 550, fixtures::Busy);
  fixtures::WriteText(folder / "beach.png", "the player's own file of that name");

  const UserPicturePrep::Prepared first = UserPicturePrep::Adopt(photo, folder);
  ASSERT_TRUE(first.taken()) << first.why();
  EXPECT_EQ(first.name, "beach (2).png");
  EXPECT_EQ(first.picture, folder / ".cache" / "beach (2).png.png");
  EXPECT_EQ(fs::file_size(folder / "beach (2).png"), fs::file_size(photo));
  EXPECT_EQ(fs::file_size(folder / "beach.png"), std::string("the player's own file of that name").size());
  EXPECT_EQ(UserPicturePrep::Adopt(photo, folder).name, "beach (3).png");
  EXPECT_EQ(UserPicturePrep::Adopt(hidden, folder).name, "secret.png");

  // A file of the folder itself dropped again is prepared where it is.
  EXPECT_EQ(UserPicturePrep::Adopt(folder / "beach (2).png", folder).name, "beach (2).png");
  EXPECT_FALSE(fs::exists(folder / "beach (4).png"));
}

}  // namespace
}  // namespace game
