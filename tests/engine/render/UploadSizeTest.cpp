// A picture shown smaller than it is reaches the GPU at the size it is shown at: averaged down,
// made again when the screen's density changes, while sprites and readers keep to its own pixels.
// Rasterised art lets go of its pixels once on the GPU and reads them back at its current size;
// art no frame shows for a while lets go of its GPU copy too.
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "engine/render/ResourceCache.h"
#include "engine/render/Resources.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "tests/engine/render/RenderFixture.h"

namespace engine {
namespace {

// Gives each test a hidden window with a plain SDL renderer, and remembers the pictures uploaded
// to it so their GPU copies can be released before that renderer goes.
class UploadSizeTest : public testing::RenderFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(StartVideo()) << SDL_GetError();
    window_ = SDL_CreateWindow("t", 0, 0, 64, 64, SDL_WINDOW_HIDDEN);
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
    ASSERT_TRUE(renderer_) << SDL_GetError();
  }
  void TearDown() override {
    // Must come before SDL_DestroyRenderer, which frees the renderer's textures and would leave
    // these pictures holding dead pointers. The null checks below matter because TearDown also
    // runs after a failed SetUp.
    for (const auto& texture : uploaded_) texture->ReleaseSdlTexture();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
  }
  ResourceCache& cache() { return engine->Service<ResourceCache>(); }

  // The size of the GPU copy the picture gets at its next draw.
  std::pair<int, int> GpuSize(const std::shared_ptr<Texture>& texture) {
    // Holding the picture here keeps it alive until TearDown. Repeated queries list it more than
    // once, so it may be released more than once.
    uploaded_.push_back(texture);
    int w = 0, h = 0;
    // Asking for the texture is what triggers the upload, just as a draw would. A failed upload
    // leaves the size at 0 x 0.
    SDL_Texture* gpu = texture->SdlTexture(renderer_);
    if (gpu) SDL_QueryTexture(gpu, nullptr, nullptr, &w, &h);
    return {w, h};
  }

  // The GPU copy's pixels, row by row from the top, drawn one to one into a target and read back.
  std::vector<Pixel> GpuPixels(const std::shared_ptr<Texture>& texture) {
    const auto [w, h] = GpuSize(texture);
    SDL_Texture* target = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h);
    // An empty result means the copy or the target could not be made; callers assert the pixel
    // count before indexing.
    if (!target) return {};
    SDL_SetRenderTarget(renderer_, target);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    SDL_Texture* gpu = texture->SdlTexture(renderer_);
    // Without blending, colour and alpha arrive unchanged. Blended onto the cleared target, a
    // pixel of red 200 and alpha 128 would come back with red near 100.
    SDL_SetTextureBlendMode(gpu, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, gpu, nullptr, nullptr);
    std::vector<Pixel> pixels(static_cast<size_t>(w * h));
    // Rows are packed without padding, so the pitch is four bytes times the width.
    SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), w * 4);
    // The target is unbound before it is destroyed, and the picture's copy is put into blend mode
    // again for later draws.
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_DestroyTexture(target);
    SDL_SetTextureBlendMode(gpu, SDL_BLENDMODE_BLEND);
    return pixels;
  }

  // A picture of columns of one colour each, every column `width` pixels wide.
  static std::shared_ptr<Texture> Stripes(const std::vector<Pixel>& colours, int width, int height) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(colours.size()) * width, height, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < surface->w; ++x) {
        // Integer division picks the column: at width 4, x from 4 to 7 gives colour 1.
        const Pixel c = colours[static_cast<size_t>(x / width)];
        // Rows are stepped by pitch, since a surface may pad them beyond four bytes a pixel.
        // RGBA32 means red, green, blue, alpha in memory order on any machine.
        auto* p = static_cast<uint8_t*>(surface->pixels) + y * surface->pitch + x * 4;
        p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
      }
    return Texture::AdoptSurface(surface);
  }

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::vector<std::shared_ptr<Texture>> uploaded_;
};

TEST_F(UploadSizeTest, ALimitedPictureIsAveragedDownOnTheGpuWhileItsSpritesKeepItsOwnPixels) {
  constexpr Pixel kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kClear{0, 0, 0, 0};
  const auto picture = Stripes({kRed, kBlue, kRed, kClear}, 4, 8);  // 16 x 8
  // Covers the blue stripe, columns 4 to 7.
  const Sprite quarter = Sprite::Create(picture, {4, 0, 4, 8});
  EXPECT_EQ(GpuSize(picture), std::pair(16, 8)) << "no limit: uploaded as it is";

  // Width drops from 16 to 4, while a height of 8 is already under 100 and stays. Each stripe
  // shrinks to exactly one column, so averaging mixes no two colours and the comparison can be
  // exact.
  picture->UploadAtMost(4, 100);
  EXPECT_EQ(GpuSize(picture), std::pair(4, 8)) << "each side limited on its own, never enlarged";
  const std::vector<Pixel> pixels = GpuPixels(picture);
  ASSERT_EQ(pixels.size(), 32u);
  // The first four entries are the top row of the 4 x 8 copy.
  EXPECT_EQ(std::vector<Pixel>(pixels.begin(), pixels.begin() + 4), (std::vector<Pixel>{kRed, kBlue, kRed, kClear}));
  EXPECT_EQ(picture->width(), 16);
  EXPECT_EQ(quarter.rect(), (PixelRect{4, 0, 4, 8}));
  EXPECT_EQ(quarter.uvRect().u0, 0.25f) << "the same part of the picture on the smaller copy";
  EXPECT_EQ(picture->PixelAt(5, 0), kBlue);

  // Zero stands for no limit on that side.
  picture->UploadAtMost(0, 0);
  EXPECT_EQ(GpuSize(picture), std::pair(16, 8)) << "a lifted limit uploads it whole again";
}

// A plain average with the clear black pixel would darken the colour to (100, 20, 0). Weighting by
// alpha keeps (200, 40, 0), and only the alpha is halved, 255 / 2 being about 128.
TEST_F(UploadSizeTest, TransparentPixelsLendNoColourToTheAverage) {
  const auto picture = Stripes({{200, 40, 0, 255}, {0, 0, 0, 0}}, 1, 1);  // 2 x 1
  picture->UploadAtMost(1, 1);
  const std::vector<Pixel> pixels = GpuPixels(picture);
  ASSERT_EQ(pixels.size(), 1u);
  EXPECT_EQ(pixels[0].r, 200);
  EXPECT_EQ(pixels[0].g, 40);
  EXPECT_NEAR(pixels[0].a, 128, 1) << "half covered";
}

TEST_F(UploadSizeTest, APictureShownAtASizeFollowsTheScreensDensity) {
  WritePng("level/level3.png", 880, 1120, {30, 160, 90, 255});
  const auto picture = Resources::LoadPicture("level/level3");
  ASSERT_TRUE(picture);
  // Density 0.4 is served at 0.5 pixels a unit, so 600 x 700 units need 300 x 350 pixels.
  cache().FollowDensity(0.4f);  // a 450-pixel-wide window: half a pixel a canvas unit
  Resources::ShowPictureAt(picture, {600, 700});
  EXPECT_EQ(GpuSize(picture), std::pair(300, 350));
  // The sizes combine side by side to 600 x 900 units, which neither request asked for, and half
  // of that is 300 x 450.
  Resources::ShowPictureAt(picture, {500, 900});
  EXPECT_EQ(GpuSize(picture), std::pair(300, 450)) << "shown at two sizes: the larger of each side";

  // The result reports that the density change affects uploads. 0.7 is served at 0.75, giving 600
  // * 0.75 = 450 and 900 * 0.75 = 675.
  EXPECT_TRUE(cache().FollowDensity(0.7f)) << "what is on screen changes";
  EXPECT_EQ(GpuSize(picture), std::pair(450, 675)) << "uploaded again for three quarters of a pixel a unit";
  EXPECT_EQ(picture->PixelAt(440, 560), (Pixel{30, 160, 90, 255})) << "read back from its file at its own size";
  // Two pixels a unit would ask for 1200 x 1800, so both sides are capped at the picture's own
  // size.
  cache().FollowDensity(2.0f);
  EXPECT_EQ(GpuSize(picture), std::pair(880, 1120)) << "never larger than the picture";
  EXPECT_EQ(picture->width(), 880);

  // The file goes before the density falls. A 300 x 450 copy is now wanted, but there is nothing
  // to make it from, so the larger one stays in use.
  std::filesystem::remove(assets() / "level" / "level3.png");
  cache().FollowDensity(0.4f);
  EXPECT_EQ(GpuSize(picture), std::pair(880, 1120)) << "with no pixels to shrink, the copy it has beats none";
}

TEST_F(UploadSizeTest, AJpegDecodedForItsShownSizeIsReadBackAtThatSizeOnceOnTheGpu) {
  auto solid = Texture::Solid(1120, 880, {30, 160, 90, 255});
  std::filesystem::create_directories(assets() / "level");
  ASSERT_EQ(IMG_SaveJPG(solid->surface(), (assets() / "level" / "level4.jpg").c_str(), 90), 0);
  // Set before loading, because the decoded size depends on it: 860 x 680 units at 0.5 give 430 x
  // 340 pixels.
  cache().FollowDensity(0.5f);
  const auto picture = Resources::LoadPictureShownAt("level/level4", {860, 680});
  ASSERT_TRUE(picture);
  EXPECT_EQ(GpuSize(picture), std::pair(430, 340));
  // This is the last pixel of the reduced picture. The tolerance allows for JPEG's lossy colours.
  EXPECT_NEAR(picture->PixelAt(429, 339).g, 160, 3) << "decoded again at the size it had";
  // Unlike a picture from LoadPicture, whose width stays that of its file, this one reports the
  // size it was decoded at.
  EXPECT_EQ(picture->width(), 430);
}

TEST_F(UploadSizeTest, ArtLetsGoOfItsPixelsOnTheGpuAndReadsThemBackAtItsCurrentSize) {
  std::filesystem::create_directories(assets() / "ui");
  const auto svg = assets() / "ui" / "dot.svg";
  std::ofstream(svg) << R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20" viewBox="0 0 40 20">)"
                        R"(<rect width="40" height="20" fill="#2080ff"/></svg>)";
  const auto art = Resources::LoadArt("ui/dot", {40, 20});
  ASSERT_TRUE(art);
  // The upload has to happen first, since it is what makes the art drop its pixels.
  EXPECT_EQ(GpuSize(art), std::pair(40, 20));
  // With the file in place, surface() would simply read the art again. Moving it away shows
  // whether pixels are still held in memory.
  std::filesystem::rename(svg, assets() / "aside.svg");
  EXPECT_EQ(art->surface(), nullptr) << "no pixels kept once on the GPU";
  // Put back before the density changes, because drawing the art at a new size needs the file.
  std::filesystem::rename(assets() / "aside.svg", svg);

  // At 1.5 pixels a unit, 40 x 20 becomes 60 x 30.
  EXPECT_TRUE(cache().FollowDensity(1.5f));
  EXPECT_EQ(GpuSize(art), std::pair(60, 30));
  ASSERT_NE(art->surface(), nullptr) << "read back at the new size";
  EXPECT_EQ(art->surface()->w, 60);
  // The far corner would be out of range at the old 40 x 20 size, so this also shows that the new
  // pixels fill the whole picture.
  EXPECT_EQ(art->PixelAt(59, 29), (Pixel{0x20, 0x80, 0xff, 255}));
}

TEST_F(UploadSizeTest, ArtNoFrameHasShownForAWhileLetsGoOfBothCopiesUntilShownAgain) {
  std::filesystem::create_directories(assets() / "ui");
  for (const char* name : {"shown", "hidden"})
    std::ofstream(assets() / "ui" / (std::string(name) + ".svg"))
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20"><rect width="40" height="20" fill="#40c060"/></svg>)";
  RendererOptions options;
  options.width = 64;
  options.height = 64;
  options.headless = true;
  options.vsync = false;
  auto renderer = SdlRenderer::Create(options);
  ASSERT_TRUE(renderer);
  const auto shown = Resources::LoadArt("ui/shown", {40, 20});
  const auto hidden = Resources::LoadArt("ui/hidden", {40, 20});
  ASSERT_TRUE(shown && hidden);
  GameObject* panel = GameObject::Create("panel");
  panel->SetSize({40, 20});
  auto* image = panel->AddComponent<Image>();
  image->SetSprite(Sprite::Full(shown));
  // Pixels kept on the CPU: with the files gone, a picture that let go of them has none.
  const auto kept = [&](const std::shared_ptr<Texture>& art) {
    std::filesystem::rename(assets() / "ui", assets() / "aside");
    const bool any = art->surface() != nullptr;
    std::filesystem::rename(assets() / "aside", assets() / "ui");
    return any;
  };
  // A frame drawn `seconds` later, the panel moved so that there is something new to draw.
  const auto frameAfter = [&](double seconds) {
    clock.Advance(seconds);
    panel->SetLocalPosition({static_cast<float>(engine->time().realtimeSinceStartup()), 0, 0});
    renderer->Render(engine->world());
  };

  frameAfter(1);
  // Art is made when first needed; a window makes a hidden panel's ahead after its first frame.
  EXPECT_FALSE(hidden->made());
  ResourceCache& resources = engine->Service<ResourceCache>();
  while (resources.PrepareDeferredArt(0)) {
  }
  EXPECT_TRUE(hidden->made());
  EXPECT_TRUE(kept(hidden)) << "a panel built but not shown yet keeps its art for a while";
  frameAfter(ResourceCache::kUnseenSeconds);
  EXPECT_FALSE(kept(hidden)) << "unseen for long enough";
  EXPECT_EQ(hidden->PixelAt(hidden->width() - 1, hidden->height() - 1), (Pixel{0x40, 0xc0, 0x60, 255}))
      << "and read back when asked for";

  image->SetSprite(Sprite::Full(hidden));  // the panel shows the other art now
  frameAfter(1);
  EXPECT_NE(hidden->SdlTexture(renderer->sdlRenderer()), nullptr);
  frameAfter(ResourceCache::kUnseenSeconds);
  std::filesystem::rename(assets() / "ui", assets() / "aside");
  EXPECT_EQ(shown->SdlTexture(renderer->sdlRenderer()), nullptr) << "its GPU copy is gone too, nothing to make it from";
  std::filesystem::rename(assets() / "aside", assets() / "ui");
  EXPECT_NE(shown->SdlTexture(renderer->sdlRenderer()), nullptr) << "made again once it can be read";

  image->SetSprite({});
  frameAfter(ResourceCache::kUnseenSeconds);
  ASSERT_FALSE(kept(shown));
  engine->Service<ResourceCache>().FollowDensity(1.5f);  // every piece of art drawn again, then back
  frameAfter(0.1);
  EXPECT_FALSE(kept(shown)) << "art drawn again for a new density, still unseen, lets go again";
}

}  // namespace
}  // namespace engine
