// A level picture loaded for the size it is shown at: a JPEG decoded no larger than the screen
// shows it, decoded again larger (in place, its sprites on the same part) when the density rises
// or it is shown larger, decoded whole when asked for at its own size; other pictures and damaged
// files keep the ordinary path and its log line.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/render/ResourceCache.h"
#include "engine/render/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "tests/engine/render/RenderFixture.h"

namespace engine {
namespace {

// Runs with the renderer tests' asset folder and reaches the engine's own cache, so a density set
// through cache() is the one that Resources loads with.
class PictureShownAtTest : public testing::RenderFixture {
 protected:
  ResourceCache& cache() { return engine->Service<ResourceCache>(); }

  // A JPEG of a level picture's size, under the asset folder.
  void WriteJpeg(const std::string& relative, int width = 1120, int height = 880) {
    // One flat colour, so that a pixel anywhere can be checked after decoding. The assertions here
    // leave this helper, not the calling test, which notices a failed write when it loads the
    // picture.
    auto texture = Texture::Solid(width, height, {40, 120, 200, 255});
    ASSERT_TRUE(texture);
    const auto file = assets() / relative;
    std::filesystem::create_directories(file.parent_path());
    ASSERT_EQ(IMG_SaveJPG(texture->surface(), file.c_str(), 90), 0) << IMG_GetError();
  }
  // Follows the pointer without a check, so a test asserts that the picture loaded before calling
  // it.
  static std::pair<int, int> Size(const std::shared_ptr<Texture>& t) { return {t->width(), t->height()}; }
};

TEST_F(PictureShownAtTest, AJpegIsDecodedAtTheShownSizeAndAgainLargerWhenTheDensityRises) {
  WriteJpeg("level/level3.jpg");
  // Set before loading, since the first decode uses the current density: 860 x 0.5 = 430 and 680 x
  // 0.5 = 340.
  cache().FollowDensity(0.5f);
  const auto picture = Resources::LoadPictureShownAt("level/level3", {860, 680});
  ASSERT_TRUE(picture);
  EXPECT_EQ(Size(picture), std::pair(430, 340));
  EXPECT_EQ(picture->uploadWidth(), 430) << "uploaded as it is";
  // The rectangle is in pixels of the texture as it is now. It starts at 215 / 430, half the
  // width, and must still do so after the picture grows.
  const Sprite cell = Sprite::Create(picture, {215, 170, 43, 34});
  const Sprite::UvRect uv = cell.uvRect();

  EXPECT_TRUE(cache().FollowDensity(1.0f));
  EXPECT_EQ(Size(picture), std::pair(860, 680)) << "decoded again, in place";
  // Twice the pixels double each number of the rectangle, 215 to 430 and 43 to 86, which leaves
  // the texture coordinates checked below unchanged.
  EXPECT_EQ(cell.rect(), (PixelRect{430, 340, 86, 68})) << "the sprite keeps to its part of the picture";
  EXPECT_FLOAT_EQ(cell.uvRect().u0, uv.u0);
  EXPECT_FLOAT_EQ(cell.uvRect().v1, uv.v1);
  // The point lies beyond the old 430 by 340 pixels, and the margin of 3 allows for JPEG loss.
  EXPECT_NEAR(picture->PixelAt(800, 600).b, 200, 3) << "the whole picture, not a corner of it";

  cache().FollowDensity(0.5f);
  EXPECT_EQ(Size(picture), std::pair(860, 680)) << "a falling density keeps the pixels";
  EXPECT_EQ(picture->uploadWidth(), 430) << "and averages them down for the GPU";
  // Shown at 1720 by 1360 pixels, more than the file has on both sides, so it is decoded at its
  // own 1120 by 880.
  cache().FollowDensity(2.0f);
  EXPECT_EQ(Size(picture), std::pair(1120, 880)) << "never larger than its file";
}

TEST_F(PictureShownAtTest, ShownLargerOrAskedForWholeTheSamePictureGetsMorePixels) {
  WriteJpeg("level/level4.jpg");
  cache().FollowDensity(0.5f);
  const auto picture = Resources::LoadPictureShownAt("level/level4", {400, 300});
  ASSERT_TRUE(picture);
  EXPECT_EQ(Size(picture), std::pair(200, 150));
  // The sizes asked for are merged side by side: the larger of 400 and 800 with the larger of 300
  // and 200 gives 800 by 300 units, or 400 by 150 pixels at 0.5. The pointer stays the same, so
  // the earlier user sees the change too.
  EXPECT_EQ(Resources::LoadPictureShownAt("level/level4", {800, 200}), picture) << "shared while held";
  EXPECT_EQ(Size(picture), std::pair(400, 150)) << "the larger of each side";
  EXPECT_EQ(Resources::LoadPicture("level/level4"), picture);
  EXPECT_EQ(Size(picture), std::pair(1120, 880)) << "asked for at its own size: decoded whole";
  // Decoding whole does not change the size it is shown at, so the upload stays at 800 x 0.5 =
  // 400.
  EXPECT_EQ(picture->uploadWidth(), 400);
}

TEST_F(PictureShownAtTest, APictureThatCannotBeReadAgainKeepsWhatItHas) {
  WriteJpeg("level/level5.jpg");
  cache().FollowDensity(0.5f);
  const auto picture = Resources::LoadPictureShownAt("level/level5", {860, 680});
  ASSERT_TRUE(picture);
  // The higher density below asks for a larger decode, which now has no file to read. The old
  // pixels must remain until a new decode has succeeded.
  std::filesystem::remove(assets() / "level" / "level5.jpg");
  cache().FollowDensity(1.0f);
  EXPECT_EQ(Size(picture), std::pair(430, 340));
  EXPECT_NEAR(picture->PixelAt(400, 300).b, 200, 3) << "its pixels are still there";
}

TEST_F(PictureShownAtTest, OtherPicturesAndUnknownSizesLoadWholeAsBefore) {
  WritePng("level/level6.png", 1120, 880, {1, 2, 3, 255});
  WriteJpeg("level/level7.jpg");
  cache().FollowDensity(0.5f);
  const auto png = Resources::LoadPictureShownAt("level/level6", {860, 680});
  ASSERT_TRUE(png);
  EXPECT_EQ(Size(png), std::pair(1120, 880));
  // A PNG is decoded whole, and the density is applied afterwards, at upload: 860 x 0.5 = 430.
  EXPECT_EQ(png->uploadWidth(), 430) << "still uploaded at the size shown";
  // With no shown size there is nothing to scale to, so even a JPEG is decoded whole.
  const auto unknown = Resources::LoadPictureShownAt("level/level7", {0, 0});
  ASSERT_TRUE(unknown);
  EXPECT_EQ(Size(unknown), std::pair(1120, 880));
}

TEST_F(PictureShownAtTest, ADamagedJpegGivesNothingAndOneLogLine) {
  WriteJpeg("level/level8.jpg", 320, 240);
  const auto file = assets() / "level" / "level8.jpg";
  // Half the file keeps a valid JPEG start, so the failure comes while decoding; level9 below is
  // not a JPEG from its first byte.
  std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
  std::filesystem::create_directories(assets() / "level");
  std::ofstream(assets() / "level" / "level9.jpg", std::ios::binary) << "not a picture at all";
  Log::Capture log;
  for (const char* path : {"level/level8", "level/level9"}) {
    EXPECT_FALSE(Resources::LoadPictureShownAt(path, {100, 80})) << path;
    // The repeat must fail as well but stay silent, which leaves two log lines for four failed
    // loads.
    EXPECT_FALSE(Resources::LoadPictureShownAt(path, {100, 80})) << path;
    EXPECT_TRUE(log.Contains(path));
  }
  EXPECT_EQ(log.lines().size(), 2u) << "once per path";
}

}  // namespace
}  // namespace engine
