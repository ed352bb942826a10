// The scenes' backdrops cover windows of any shape: no pixel at a window's edge shows the bare
// background colour, and the art beside the canvas continues it mirrored, edge to edge. Set
// QUILVANE_SHOT_DIR to keep the pictures for a look.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/Prefs.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Texture.h"
#include "engine/testing/Harness.h"
#include "game/app/AppUtil.h"
#include "game/app/SceneNames.h"
#include "game/scenes/Scenes.h"

namespace game {
namespace {

using engine::Pixel;
using engine::testing::Harness;

struct Case {
  int width, height;
  std::string_view scene;
};

class BackdropPlayTest : public ::testing::TestWithParam<Case> {};

bool Near(Pixel a, Pixel b) {
  const auto close = [](int x, int y) { return std::abs(x - y) <= 6; };
  return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b);
}

TEST_P(BackdropPlayTest, CoversTheWholeWindow) {
  const Case c = GetParam();
  Harness::Options harnessOptions;
  harnessOptions.registerScenes = RegisterScenes;
  Harness harness(harnessOptions);
  engine::Prefs::SetString(AppUtil::DailyDate, AppUtil::Today());  // no daily panel over the home screen
  engine::RendererOptions options;
  options.width = c.width;
  options.height = c.height;
  options.headless = true;
  options.vsync = false;
  auto renderer = engine::SdlRenderer::Create(options);
  ASSERT_TRUE(renderer);
  renderer->Render(harness.engine().world());  // tells the engine the window's size
  harness.LoadScene(c.scene);
  harness.StepFrames(3);
  renderer->Render(harness.engine().world());
  const char* keep = std::getenv("QUILVANE_SHOT_DIR");
  const std::filesystem::path png =
      (keep ? std::filesystem::path(keep) : harness.dataDir()) /
      (std::string(c.scene) + "_" + std::to_string(c.width) + "x" + std::to_string(c.height) + ".png");
  ASSERT_TRUE(renderer->SaveScreenshot(png));
  const auto shot = engine::Texture::FromFile(png);
  ASSERT_TRUE(shot);
  ASSERT_EQ(shot->width(), c.width);

  const Pixel bare{0x20, 0x20, 0x28, 255};
  const int w = c.width, h = c.height;
  for (const auto& [x, y] : {std::pair{0, 0},
                             {w - 1, 0},
                             {0, h - 1},
                             {w - 1, h - 1},
                             {w / 2, 0},
                             {w / 2, h - 1},
                             {0, h / 2},
                             {w - 1, h / 2}}) {
    const Pixel p = shot->PixelAt(x, y);
    EXPECT_FALSE(Near(p, bare)) << "bare background at " << x << "," << y;
    EXPECT_FALSE(Near(p, Pixel{0, 0, 0, 255})) << "black at " << x << "," << y;
  }
  // Beside a wide window's canvas the art is mirrored: the columns either side of its edges match.
  const engine::Rect viewport = renderer->canvas().viewport();
  const int left = static_cast<int>(std::lround(viewport.x));
  if (left > 8) {
    for (const int y : {h / 5, h * 2 / 5}) {  // rows where no button or frame meets the canvas's edges
      EXPECT_TRUE(Near(shot->PixelAt(left - 4, y), shot->PixelAt(left + 3, y))) << "left edge, row " << y;
      const int right = left + static_cast<int>(std::lround(viewport.width));
      EXPECT_TRUE(Near(shot->PixelAt(right + 3, y), shot->PixelAt(right - 4, y))) << "right edge, row " << y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, BackdropPlayTest,
                         ::testing::Values(Case{800, 600, kHomeScene}, Case{1920, 1080, kHomeScene},
                                           Case{390, 844, kHomeScene}, Case{800, 600, kGameScene},
                                           Case{1920, 1080, kGameScene}, Case{390, 844, kGameScene}),
                         [](const ::testing::TestParamInfo<Case>& test) {
                           return std::string(test.param.scene) + "_" + std::to_string(test.param.width) + "x" +
                                  std::to_string(test.param.height);
                         });

}  // namespace
}  // namespace game
