/*
 * Checks that a texture the renderer cannot create returns null at each draw but logs its failure
 * a single time.
 */
#include <gtest/gtest.h>

#include "engine/render/SdlRenderer.h"
#include "engine/render/Texture.h"
#include "tests/engine/render/RenderFixture.h"

namespace engine {
namespace {

class TextureFailureTest : public testing::RenderFixture {
 protected:
  void SetUp() override { ASSERT_TRUE(StartVideo()) << SDL_GetError(); }
};

// A picture wider than any texture the driver can hold fails at every draw of every frame.
TEST_F(TextureFailureTest, ATextureThatCannotBeMadeIsReportedOnceNotAtEveryDraw) {
  RendererOptions options;
  options.headless = true;
  options.vsync = false;
  auto renderer = SdlRenderer::Create(options);
  ASSERT_TRUE(renderer);
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer->sdlRenderer(), &info);
  if (info.max_texture_width <= 0) GTEST_SKIP() << "this renderer takes textures of any size";
  // One column past the limit is enough to fail the upload, while the picture itself is still
  // created in memory.
  auto tooWide = Texture::Solid(info.max_texture_width + 1, 2, {1, 2, 3, 255});
  ASSERT_TRUE(tooWide);
  // Capture starts here so that messages from setting up the renderer are not counted.
  Log::Capture log;
  for (int draw = 0; draw < 5; ++draw) EXPECT_EQ(tooWide->SdlTexture(renderer->sdlRenderer()), nullptr);
  EXPECT_EQ(log.lines().size(), 1u);
}

}  // namespace
}  // namespace engine
