// Screenshots of the versus scene as the player sees it (the round intro, the warning flash in
// mid-race, the rows after a re-sort), kept in QUILVANE_SHOT_DIR when it is set, with spot checks
// that the intro banner and the flash are really drawn.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/SdlRenderer.h"
#include "engine/render/Texture.h"
#include "game/app/AppUtil.h"
#include "game/versus/GameCountCtr.h"
#include "game/versus/RobotMainCtr.h"
#include "tests/game/play/VersusMatch.h"

namespace game {
namespace {

class VersusLookTest : public VersusMatch {
 protected:
  std::shared_ptr<engine::Texture> Shot(const std::string& name) {
    const char* keep = std::getenv("QUILVANE_SHOT_DIR");
    const std::filesystem::path file = (keep ? std::filesystem::path(keep) : harness.dataDir()) / name;
    if (!harness.Screenshot(file)) return nullptr;
    return engine::Texture::FromFile(file);
  }
  // How much redder than green a canvas point is drawn.
  static int Redness(const engine::Texture& shot, int canvasX, int canvasY) {
    const engine::Pixel p = shot.PixelAt(shot.width() / 2 + canvasX * shot.width() / 750,
                                         shot.height() / 2 - canvasY * shot.height() / 1334);
    return p.r - p.g;
  }
};

TEST_F(VersusLookTest, TheIntroBannerCrossesTheBoard) {
  StartMatch();
  harness.Step(0.7);
  const auto shot = Shot("versus_intro.png");
  ASSERT_TRUE(shot);
  // The banner's red band, left of its letters, over the board's pale cells.
  EXPECT_GT(Redness(*shot, -200, 330), 80);
}

TEST_F(VersusLookTest, TheRoundTwoBannerFollowsTheSolvedFirstRound) {
  StartMatch();
  harness.Step(2.3);
  bot.SolveLevel();
  harness.Step(0.5 + 0.25 + 0.7);
  const auto shot = Shot("versus_round2.png");
  ASSERT_TRUE(shot);
  EXPECT_LT(Redness(*shot, -200, 330), -40) << "the round-two band is blue";
}

TEST_F(VersusLookTest, TheWarningReddensTheScreensEdgeInMidRace) {
  StartMatch({2, 5}, {1, 6}, {1, 8});
  const auto calm = Shot("versus_calm.png");
  ASSERT_TRUE(calm);
  standings().SortMe();
  harness.Step(2.3);  // the intro is over
  ASSERT_TRUE(race()->flashing());
  PlacePieces(3);
  ASSERT_TRUE(harness.StepUntil([&] { return FlashAlpha() > 0.95f; }, 2));
  const auto warned = Shot("versus_warning.png");
  ASSERT_TRUE(warned);
  EXPECT_GT(Redness(*warned, -360, 0), Redness(*calm, -360, 0) + 40);
}

// In a landscape window the warning reddens the window's own edges, beside the canvas.
TEST_F(VersusLookTest, TheWarningReachesTheEdgesOfAWideWindow) {
  engine::RendererOptions options;
  options.width = 800;
  options.height = 600;
  options.headless = true;
  options.vsync = false;
  auto wide = engine::SdlRenderer::Create(options);
  ASSERT_TRUE(wide);
  wide->Render(harness.engine().world());  // tells the engine the window's size
  StartMatch({2, 5}, {1, 6}, {1, 8});
  const auto edgeRedness = [&](const std::string& name) {
    wide->Render(harness.engine().world());
    const std::filesystem::path file = harness.dataDir() / name;
    if (!wide->SaveScreenshot(file)) return -1000;
    const auto shot = engine::Texture::FromFile(file);
    const engine::Pixel p = shot->PixelAt(2, 300);
    return p.r - p.g;
  };
  const int calm = edgeRedness("wide_calm.png");
  standings().SortMe();
  harness.Step(2.3);  // the intro is over
  ASSERT_TRUE(race()->flashing());
  PlacePieces(3);
  ASSERT_TRUE(harness.StepUntil([&] { return FlashAlpha() > 0.95f; }, 2));
  EXPECT_GT(edgeRedness("wide_warning.png"), calm + 40);
}

TEST_F(VersusLookTest, TheRowsAfterARobotTakesTheLead) {
  StartMatch({1, 3}, {1, 1});
  harness.Step(2.5);
  PlacePieces(2);
  harness.Step(0.5);
  ASSERT_TRUE(Shot("versus_rows.png"));
  EXPECT_EQ(RankedTypes().front(), AppUtil::ROBOT1);
}

}  // namespace
}  // namespace game
