/*
 * Drives the static Resources calls against the engine the fixture has built, checking what they
 * return for paths below its asset folders. The tests first write real PNG or SVG files, then load
 * them by path without an extension and compare pointers, sizes and pixels to tell a cached result
 * from a fresh one. Failed loads are judged by a null result together with the number of captured
 * log lines. The cache belongs to the engine, so a test that needs other folders or a fresh cache
 * destroys the fixture's engine and builds another before loading again.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/render/ResourceCache.h"
#include "engine/render/Resources.h"
#include "engine/render/Texture.h"
#include "tests/engine/render/RenderFixture.h"

namespace engine {
namespace {

using ResourcesTest = testing::RenderFixture;

void WriteText(const std::filesystem::path& file, const std::string& content) {
  std::filesystem::create_directories(file.parent_path());
  // The stream is a temporary, so it is flushed and closed at the end of this statement and a load
  // right after it sees the whole file.
  std::ofstream(file, std::ios::binary) << content;
}

TEST_F(ResourcesTest, LoadsAPictureByPathWithoutExtension) {
  WritePng("level/level7.png", 40, 30, {255, 0, 0, 255});
  auto picture = Resources::LoadPicture("level/level7");
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width(), 40);
  EXPECT_EQ(picture->height(), 30);
  EXPECT_EQ(picture->PixelAt(20, 15), (Pixel{255, 0, 0, 255}));
  // Comparing addresses is sound here because the first picture is still held, so a second one
  // could not reuse its memory.
  EXPECT_EQ(Resources::LoadPicture("level/level7").get(), picture.get());  // cached, not loaded again

  const Sprite sprite = Resources::LoadSprite("level/level7");
  EXPECT_EQ(sprite.texture().get(), picture.get());
  EXPECT_EQ(sprite.rect(), (PixelRect{0, 0, 40, 30}));
}

TEST_F(ResourcesTest, MissingPictureLogsOncePerPath) {
  Log::Capture log;
  EXPECT_FALSE(Resources::LoadPicture("heads/head3"));
  EXPECT_FALSE(Resources::LoadPicture("heads/head3"));
  // The sprite request goes through the same record of misses: two picture requests and this one
  // add up to a single line.
  EXPECT_FALSE(Resources::LoadSprite("heads/head3"));
  EXPECT_EQ(log.lines().size(), 1u);
  EXPECT_TRUE(log.Contains("heads/head3"));
  // Another missing path still gets its own line, so the silence above is per path and not a
  // general mute.
  EXPECT_FALSE(Resources::LoadPicture("heads/head4"));
  EXPECT_EQ(log.lines().size(), 2u);
}

TEST_F(ResourcesTest, UndecodablePictureLogsOnceAndGivesNull) {
  WriteText(assets() / "broken.png", "this is not a png");
  Log::Capture log;
  // Unlike a missing picture, this file is found and then fails to decode; that failure is
  // remembered too, so the second request adds no line.
  EXPECT_FALSE(Resources::LoadPicture("broken"));
  EXPECT_FALSE(Resources::LoadPicture("broken"));
  EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(ResourcesTest, PathsThatLeaveTheAssetFolderAreRefused) {
  // A real picture just outside the asset folder, reachable by climbing out of it.
  auto outside = Texture::Solid(4, 4, {1, 2, 3, 255});
  ASSERT_EQ(IMG_SavePNG(outside->surface(), (dir.path() / "secret.png").c_str()), 0);
  // Left without its extension, like any path given to LoadPicture, so that it would name the real
  // secret.png if absolute paths were let through.
  const std::string absolute = (dir.path() / "secret").string();
  Log::Capture log;
  for (const std::string& path : {std::string("../secret"), std::string("level/../../secret"), absolute}) {
    EXPECT_FALSE(Resources::LoadPicture(path)) << path;
    EXPECT_FALSE(Resources::LoadPicture(path, 8, 8)) << path;
  }
  EXPECT_FALSE(Resources::LoadPicture(""));
  // Three paths, each asked for at natural size and at 8 x 8, make six lines, and the empty path
  // makes the seventh. Repeating a path at another size therefore counts as a new refusal.
  EXPECT_EQ(log.lines().size(), 7u);  // one per refused path and size
  EXPECT_TRUE(log.Contains("refused"));
}

TEST_F(ResourcesTest, SearchesAssetFoldersAndExtensionsInOrder) {
  // A second engine whose first asset folder overrides the second one.
  engine.reset();
  const auto first = dir.path() / "first", second = dir.path() / "second";
  EngineConfig config;
  config.dataDir = dir.path();
  config.assetDirs = {first, second};
  // The reset above has to come first: assigning alone would construct the new engine while the
  // old one was still alive.
  engine = std::make_unique<Engine>(config, clock);
  // The width marks which file was picked. ASSERT_EQ needs a function returning void, and on
  // failure it leaves only this lambda, not the test.
  auto save = [](const std::filesystem::path& file, int w) {
    std::filesystem::create_directories(file.parent_path());
    auto t = Texture::Solid(w, 1, {0, 0, 0, 255});
    ASSERT_EQ(IMG_SavePNG(t->surface(), file.c_str()), 0);
  };
  save(second / "ui/button.png", 2);
  save(first / "ui/button.png", 1);
  save(second / "ui/only.png", 3);
  save(first / "ui/both.jpg", 5);  // a PNG under a .jpg name: SDL_image looks at the content
  save(first / "ui/both.png", 4);
  EXPECT_EQ(Resources::LoadPicture("ui/button")->width(), 1);
  EXPECT_EQ(Resources::LoadPicture("ui/only")->width(), 3);
  // Both files are in the same folder, so only the order of extensions decides: width 4 means .png
  // was tried before .jpg.
  EXPECT_EQ(Resources::LoadPicture("ui/both")->width(), 4);
}

TEST_F(ResourcesTest, SvgRendersAtTheRequestedSizeCachedPerSize) {
  WriteText(assets() / "ui/dot.svg",
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10" viewBox="0 0 20 10">)"
            R"(<rect width="20" height="10" fill="#00ff00"/></svg>)");
  auto big = Resources::LoadPicture("ui/dot", 64, 32);
  ASSERT_TRUE(big);
  EXPECT_EQ(big->width(), 64);
  EXPECT_EQ(big->height(), 32);
  EXPECT_EQ(big->PixelAt(32, 16), (Pixel{0, 255, 0, 255}));
  // SDL_image keeps the drawing's aspect, fitting it inside the size asked for.
  auto small = Resources::LoadPicture("ui/dot", 16, 16);
  ASSERT_TRUE(small);
  // The scale is the smaller of 16/20 and 16/10, so 0.8, which turns 20 x 10 into 16 x 8.
  EXPECT_EQ(small->width(), 16);
  EXPECT_EQ(small->height(), 8);
  EXPECT_NE(small.get(), big.get());
  EXPECT_EQ(Resources::LoadPicture("ui/dot", 64, 32).get(), big.get());
  auto natural = Resources::LoadPicture("ui/dot");
  ASSERT_TRUE(natural);
  EXPECT_EQ(natural->width(), 20);

  Log::Capture log;
  // One side of zero is an error with a log line, whereas giving no size at all, as above, yields
  // the natural 20 x 10.
  EXPECT_FALSE(Resources::LoadPicture("ui/dot", 0, 10));
  EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(ResourcesTest, ADecodedPictureLivesOnlyWhileHeldButSvgArtStaysRasterised) {
  WritePng("level/level1.png", 40, 30, {255, 0, 0, 255});
  WriteText(assets() / "ui/dot.svg",
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10" viewBox="0 0 20 10">)"
            R"(<rect width="20" height="10" fill="#00ff00"/></svg>)");
  // The returned shared_ptr is a temporary that dies with this statement, so from here on only an
  // owner inside the engine could keep the picture alive.
  std::weak_ptr<Texture> level = Resources::LoadPicture("level/level1");
  std::weak_ptr<Texture> art = Resources::LoadPicture("ui/dot", 64, 32);
  std::weak_ptr<Texture> natural = Resources::LoadPicture("ui/dot");
  EXPECT_TRUE(level.expired()) << "the level picture is freed once nothing shows it";
  EXPECT_FALSE(art.expired());
  EXPECT_FALSE(natural.expired());
  // Two null pointers would also compare equal; the expired() check on this art above is what
  // gives the match its meaning.
  EXPECT_EQ(Resources::LoadPicture("ui/dot", 64, 32), art.lock());
  auto again = Resources::LoadPicture("level/level1");
  ASSERT_TRUE(again) << "and decoded again when asked for";
  EXPECT_EQ(again->PixelAt(20, 15), (Pixel{255, 0, 0, 255}));
  EXPECT_EQ(Resources::LoadPicture("level/level1"), again) << "shared while held";
}

// A loaded picture does not stay in memory twice: once on the GPU, its pixels are let go of and
// read again from the file only when asked for, by a reader or by the next renderer.
TEST_F(ResourcesTest, AnUploadedPictureLetsGoOfItsPixelsAndReloadsThemWhenNeeded) {
  ASSERT_TRUE(StartVideo()) << SDL_GetError();
  WritePng("level/level2.png", 40, 30, {0, 128, 255, 255});
  WriteText(assets() / "art.svg",
            "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'><rect width='10' height='10' "
            "fill='#ff0000'/></svg>");
  auto picture = Resources::LoadPicture("level/level2");
  auto art = Resources::LoadPicture("art", 20, 20);
  ASSERT_TRUE(picture && art);
  for (int round = 0; round < 2; ++round) {  // the second renderer needs the pixels again
    SDL_Window* window = SDL_CreateWindow("t", 0, 0, 64, 64, SDL_WINDOW_HIDDEN);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    ASSERT_TRUE(renderer) << SDL_GetError();
    for (Texture* texture : {picture.get(), art.get()}) ASSERT_NE(texture->SdlTexture(renderer), nullptr) << round;
    // With its file gone, a picture whose pixels were let go of has none to read.
    std::filesystem::rename(assets() / "level" / "level2.png", assets() / "aside.png");
    // Asking for the surface forces a reload, which fails while the file is aside. A non-null
    // result would mean the upload had kept the pixels.
    EXPECT_EQ(picture->surface(), nullptr) << round;
    std::filesystem::rename(assets() / "aside.png", assets() / "level" / "level2.png");
    // The file must be back before this read, which decodes it again. That also leaves pixels in
    // memory, so the second round checks that a new upload drops them once more.
    EXPECT_EQ(picture->PixelAt(20, 15), (Pixel{0, 128, 255, 255}));
    EXPECT_EQ(art->PixelAt(10, 10), (Pixel{255, 0, 0, 255}));
    // Released while the renderer still exists: SDL_DestroyRenderer frees the renderer's textures,
    // and a handle kept past it would dangle into the next round.
    picture->ReleaseSdlTexture();
    art->ReleaseSdlTexture();
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
  }
}

TEST_F(ResourcesTest, FontsAreCachedPerSizeAndWeight) {
  TTF_Font* regular = Resources::LoadFont(20, false);
  ASSERT_NE(regular, nullptr);
  EXPECT_EQ(Resources::LoadFont(20, false), regular);
  TTF_Font* bold = Resources::LoadFont(20, true);
  ASSERT_NE(bold, nullptr);
  EXPECT_NE(bold, regular);
  // Size is part of the key as well as weight, so one point more gives a different font object.
  EXPECT_NE(Resources::LoadFont(21, false), regular);
}

TEST_F(ResourcesTest, EachEngineStartsWithAnEmptyCache) {
  WritePng("a.png", 2, 2, {});
  // Declared before the engine is replaced, so it counts the lines of both: one miss of "b" under
  // each makes two.
  Log::Capture log;
  EXPECT_FALSE(Resources::LoadPicture("b"));
  engine.reset();
  EngineConfig config;
  config.dataDir = dir.path();
  config.assetDirs = {assets()};
  engine = std::make_unique<Engine>(config, clock);
  EXPECT_FALSE(Resources::LoadPicture("b"));
  EXPECT_EQ(log.lines().size(), 2u);  // the miss is remembered per engine, not forever
  // Shows that the new engine does search the asset folder, so its miss of "b" was a real lookup
  // and not a wrong folder.
  EXPECT_TRUE(Resources::LoadPicture("a"));
}

}  // namespace
}  // namespace engine
