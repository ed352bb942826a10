// SVG art rasterised for the size it is shown at: at the screen's density when first loaded, and
// drawn again in place when a resized window changes that density, so every sprite of it stays sharp.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/render/ResourceCache.h"
#include "engine/render/Resources.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "tests/engine/render/RenderFixture.h"

namespace engine {
namespace {

// Writes a 120 by 80 badge into the asset folder before a test body runs, so a test can load it as
// ui/badge. One flat colour fills its middle, which makes a pixel there easy to check after it is
// drawn again.
class ArtDensityTest : public testing::RenderFixture {
 protected:
  ArtDensityTest() {
    std::filesystem::create_directories(assets() / "ui");
    std::ofstream(assets() / "ui" / "badge.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="80" viewBox="0 0 120 80">)"
           R"(<rect x="0" y="0" width="120" height="80" rx="12" fill="#e84a5f"/></svg>)";
  }
  ResourceCache& cache() { return engine->Service<ResourceCache>(); }
};

// The scale is rounded up to the next quarter and then held between 0.5 and 2. For example 0.81 is
// 3.24 quarters, so it becomes 4 quarters, 1.0, and 3.5 is cut to 2. Quarters are exact in a
// float, so plain equality works.
TEST_F(ArtDensityTest, TheDensityIsRoundedUpToAQuarterPixelBetweenHalfAPixelAndTwo) {
  const std::pair<float, float> cases[] = {{0.2f, 0.5f}, {0.5f, 0.5f},   {0.6f, 0.75f},  {0.75f, 0.75f}, {0.81f, 1.0f},
                                           {1.0f, 1.0f}, {1.01f, 1.25f}, {1.62f, 1.75f}, {2.0f, 2.0f},   {3.5f, 2.0f}};
  for (const auto& [scale, density] : cases) EXPECT_EQ(ResourceCache::ArtDensity(scale), density) << scale;
}

TEST_F(ArtDensityTest, ArtIsDrawnAgainInPlaceWhenTheDensityChangesAndItsSpritesFollow) {
  const auto art = Resources::LoadArt("ui/badge", {120, 80});
  ASSERT_TRUE(art);
  EXPECT_EQ(art->width(), 120) << "at the screen's density before any window: one pixel a unit";
  EXPECT_EQ(Resources::LoadArt("ui/badge", {120, 80}), art) << "one texture for every user";
  const Sprite whole = Sprite::Full(art);

  // 1.6 rounds up to 1.75, so the art becomes 120 x 1.75 = 210 by 80 x 1.75 = 140. The texture
  // object stays the same, which is why the pointer and the sprite taken earlier see the new
  // pixels.
  EXPECT_TRUE(cache().FollowDensity(1.6f));
  EXPECT_EQ(art->width(), 210) << "1.75 pixels a unit";
  EXPECT_EQ(art->height(), 140);
  EXPECT_EQ(art->PixelAt(105, 70), (Pixel{0xe8, 0x4a, 0x5f, 255}));
  EXPECT_EQ(whole.rect(), (PixelRect{0, 0, 210, 140})) << "a sprite made before still shows all of it";
  EXPECT_EQ(whole.UvAt({1, 0}), (Vec2{1, 1}));
  EXPECT_EQ(Resources::LoadArt("ui/badge", {60, 40})->width(), 105) << "new art at the new density";

  // 1.7 also rounds up to 1.75, so the call reports no change.
  EXPECT_FALSE(cache().FollowDensity(1.7f)) << "the same step: nothing to draw again";
  EXPECT_EQ(art->width(), 210);
  // 0.3 is raised to the lower limit of 0.5, giving 120 x 0.5 = 60.
  EXPECT_TRUE(cache().FollowDensity(0.3f));
  EXPECT_EQ(art->width(), 60) << "half a pixel a unit at the least";
}

TEST_F(ArtDensityTest, AResizedWindowRasterisesTheArtItShowsForItsNewSize) {
  ASSERT_TRUE(StartVideo());
  RendererOptions options;
  options.width = 375;
  options.height = 667;
  options.headless = true;
  options.vsync = false;
  auto renderer = SdlRenderer::Create(options);
  ASSERT_TRUE(renderer);
  renderer->OnWindowResized();  // a new renderer leaves telling the engine to its maker
  GameObject* badge = GameObject::Create("badge");
  badge->SetSize({120, 80});
  const auto art = Resources::LoadArt("ui/badge", {120, 80});
  badge->AddComponent<Image>()->SetSprite(Sprite::Full(art));
  // The canvas is 750 by 1334 units, so a 375 by 667 window shows it at 0.5 and the badge is 60
  // pixels wide.
  EXPECT_EQ(art->width(), 60) << "half a pixel a unit, as the window shows it";

  // Twice the canvas on both sides, so the density becomes 2. No resize call is made here: the
  // next RenderIfChanged has to notice the new size by itself.
  SDL_SetWindowSize(renderer->window(), 1500, 2668);
  EXPECT_TRUE(renderer->RenderIfChanged(engine->world()));
  EXPECT_EQ(art->width(), 240) << "two pixels a unit";
  EXPECT_FALSE(renderer->RenderIfChanged(engine->world())) << "drawn once for the new size";
}

}  // namespace
}  // namespace engine
