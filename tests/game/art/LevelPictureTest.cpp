// The level pictures as the board sees them: each one loads through the engine at twice the board's
// size and, cut into the board's 40 cells, gives no cell of almost one colour and no two cells that
// look almost the same, so that every piece can be told apart and placed.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/render/Resources.h"
#include "engine/render/Texture.h"
#include "engine/testing/Harness.h"
#include "game/core/PictureLegibility.h"
#include "tests/game/art/PictureLegibility.h"

namespace game {
namespace {

using engine::testing::Harness;

constexpr int kPictures = 100;

// A picture of the level pictures' size painted pixel by pixel.
std::shared_ptr<engine::Texture> Painted(const std::function<engine::Pixel(int, int)>& colourAt) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1120, 880, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return nullptr;
  for (int y = 0; y < surface->h; ++y)
    for (int x = 0; x < surface->w; ++x) {
      const engine::Pixel p = colourAt(x, y);
      auto* at = static_cast<uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch + 4 * x;
      at[0] = p.r;
      at[1] = p.g;
      at[2] = p.b;
      at[3] = 255;
    }
  return engine::Texture::AdoptSurface(surface);
}

uint8_t Hash(int x, int y) {
  uint32_t h = static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(y) * 19349663u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  return static_cast<uint8_t>(h >> 24);
}

// Made-up pictures with the faults the measures are there to catch, and one without.
struct Specimen {
  const char* name;
  std::function<engine::Pixel(int, int)> colourAt;
  bool flat, alike;
};

const Specimen kSpecimens[] = {
    {"one plain colour",
     [](int, int) {
       return engine::Pixel{90, 170, 240, 255};
     },
     true, true},
    // A sky that brightens downwards but is the same across: each cell has shades, yet every cell
    // matches the one two columns on.
    {"a sky that changes only with height",
     [](int, int y) {
       const auto v = static_cast<uint8_t>(20 + y / 4);
       return engine::Pixel{v, static_cast<uint8_t>(v + 20), 250, 255};
     },
     false, true},
    // Busy tiles that repeat every two columns of cells (132 layout units, 264 pixels).
    {"tiles repeating with the board",
     [](int x, int y) {
       const uint8_t v = Hash((x % 264) / 12, y / 12);
       return engine::Pixel{v, static_cast<uint8_t>(255 - v), 128, 255};
     },
     false, true},
    {"busy blocks of colour everywhere",
     [](int x, int y) {
       return engine::Pixel{Hash(x / 16, y / 16), Hash(y / 16 + 999, x / 16), Hash(x / 16 + 77, y / 16 + 5), 255};
     },
     false, false},
};

TEST(LevelPictureMeasure, TellsFlatAndRepeatedPicturesFromBusyOnes) {
  Harness harness;
  for (const Specimen& specimen : kSpecimens) {
    SCOPED_TRACE(specimen.name);
    const std::shared_ptr<engine::Texture> picture = Painted(specimen.colourAt);
    ASSERT_NE(picture, nullptr);
    const PictureLegibility::Result measured = PictureLegibility::Measure(picture);
    EXPECT_EQ(measured.flattest < PictureLegibility::kFlatBelow, specimen.flat)
        << "flattest cell spreads " << measured.flattest;
    EXPECT_EQ(measured.closest < PictureLegibility::kAlikeBelow, specimen.alike)
        << "closest cells differ by " << measured.closest;
    EXPECT_EQ(measured.legible(), !specimen.flat && !specimen.alike);
  }
}

class LevelPicture : public ::testing::TestWithParam<int> {
 protected:
  Harness harness;
};

TEST_P(LevelPicture, LoadsAtTwiceTheBoardSizeAndCutsIntoCellsThatCanBeToldApart) {
  const std::string path = "level/level" + std::to_string(GetParam());
  art::ExpectLegible(engine::Resources::LoadPicture(path), path);
}

INSTANTIATE_TEST_SUITE_P(Generated, LevelPicture, ::testing::Range(1, kPictures + 1),
                         [](const ::testing::TestParamInfo<int>& param) {
                           return "level" + std::to_string(param.param);
                         });

}  // namespace
}  // namespace game
