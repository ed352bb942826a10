// The level pictures as the board sees them: each one loads through the engine at twice the board's
// size and, cut into the board's 40 cells, gives no cell of almost one colour and no two cells that
// look almost the same, so that every piece can be told apart and placed.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Resources.h"
#include "engine/render/Texture.h"
#include "engine/testing/Harness.h"
#include "game/core/GameHelper.h"

namespace game {
namespace {

using engine::testing::Harness;

constexpr int kRows = 5;
constexpr int kColumns = 8;
constexpr int kPictures = 100;
const engine::Rect kBoard{-280, -220, 560, 440};

// Colour values are 0 to 255 per channel. A cell whose colours spread less than this (standard
// deviation over its hexagon) is all but one plain colour: a flat sky or sea.
constexpr double kFlatBelow = 6;
// Two cells whose pixels differ by less than this on average (mean absolute difference per
// channel, pixel for pixel) look the same: a repeated tile, or a sky that only changes with height.
constexpr double kAlikeBelow = 6;

// The pixels of one cell that its hexagon shows, in the same order for every cell.
struct CellPixels {
  int i = 0, j = 0;
  std::vector<float> rgb;  // r, g, b, r, g, b, ...
};

// Inside the flat-topped hexagon stretched over a w x h box (corners at the left and right middle)?
bool InHexagon(float x, float y, float w, float h) {
  const float dx = std::abs(x - w / 2), dy = std::abs(y - h / 2);
  return dy <= h / 2 && dx <= w / 2 - w * dy / (2 * h);
}

// Cuts the picture as the board does and keeps every second pixel of every second row in each
// cell's hexagon: plenty for the measures, a quarter of the work.
std::vector<CellPixels> CutCells(const std::shared_ptr<engine::Texture>& picture) {
  std::vector<CellPixels> cells;
  for (int i = 0; i < kRows; ++i)
    for (int j = 0; j < kColumns; ++j) {
      const engine::Sprite sprite = GameHelper::GetOneBlockSprite(kBoard, i, j, picture, kRows, kColumns);
      const engine::PixelRect box = sprite.rect();
      CellPixels cell{i, j, {}};
      for (int y = 0; y < box.height; y += 2)
        for (int x = 0; x < box.width; x += 2) {
          if (!InHexagon(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, static_cast<float>(box.width),
                         static_cast<float>(box.height)))
            continue;
          const engine::Pixel p = picture->PixelAt(box.x + x, box.y + y);
          cell.rgb.insert(cell.rgb.end(), {static_cast<float>(p.r), static_cast<float>(p.g), static_cast<float>(p.b)});
        }
      cells.push_back(std::move(cell));
    }
  return cells;
}

double Spread(const CellPixels& cell) {
  double sum[3] = {0, 0, 0}, squares[3] = {0, 0, 0};
  const size_t n = cell.rgb.size() / 3;
  for (size_t k = 0; k < cell.rgb.size(); ++k) {
    sum[k % 3] += cell.rgb[k];
    squares[k % 3] += static_cast<double>(cell.rgb[k]) * cell.rgb[k];
  }
  double variance = 0;
  for (int c = 0; c < 3; ++c) {
    const double mean = sum[c] / static_cast<double>(n);
    variance += squares[c] / static_cast<double>(n) - mean * mean;
  }
  return std::sqrt(std::max(0.0, variance / 3));
}

double Difference(const CellPixels& a, const CellPixels& b) {
  double sum = 0;
  for (size_t k = 0; k < a.rgb.size(); ++k) sum += std::abs(a.rgb[k] - b.rgb[k]);
  return sum / static_cast<double>(a.rgb.size());
}

// The flattest cell and the closest pair of cells of a picture.
struct Playability {
  double flattest = 1e9;
  std::string flattestCell;
  double closest = 1e9;
  std::string closestPair;
};

std::string Name(const CellPixels& cell) { return "(" + std::to_string(cell.i) + ", " + std::to_string(cell.j) + ")"; }

Playability Measure(const std::shared_ptr<engine::Texture>& picture) {
  const std::vector<CellPixels> cells = CutCells(picture);
  Playability result;
  for (size_t a = 0; a < cells.size(); ++a) {
    if (const double spread = Spread(cells[a]); spread < result.flattest) {
      result.flattest = spread;
      result.flattestCell = Name(cells[a]);
    }
    for (size_t b = a + 1; b < cells.size(); ++b) {
      if (cells[a].rgb.size() != cells[b].rgb.size()) {
        ADD_FAILURE() << "cells " << Name(cells[a]) << " and " << Name(cells[b]) << " differ in size";
        continue;
      }
      if (const double difference = Difference(cells[a], cells[b]); difference < result.closest) {
        result.closest = difference;
        result.closestPair = Name(cells[a]) + " and " + Name(cells[b]);
      }
    }
  }
  return result;
}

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
    const Playability measured = Measure(picture);
    EXPECT_EQ(measured.flattest < kFlatBelow, specimen.flat) << "flattest cell spreads " << measured.flattest;
    EXPECT_EQ(measured.closest < kAlikeBelow, specimen.alike) << "closest cells differ by " << measured.closest;
  }
}

class LevelPicture : public ::testing::TestWithParam<int> {
 protected:
  Harness harness;
};

TEST_P(LevelPicture, LoadsAtTwiceTheBoardSizeAndCutsIntoCellsThatCanBeToldApart) {
  const std::string path = "level/level" + std::to_string(GetParam());
  const std::shared_ptr<engine::Texture> picture = engine::Resources::LoadPicture(path);
  ASSERT_NE(picture, nullptr) << path;
  EXPECT_EQ(picture->width(), 1120);
  EXPECT_EQ(picture->height(), 880);
  const Playability measured = Measure(picture);
  EXPECT_GE(measured.flattest, kFlatBelow) << path << ": cell " << measured.flattestCell << " is nearly one colour";
  EXPECT_GE(measured.closest, kAlikeBelow) << path << ": cells " << measured.closestPair << " look alike";
}

INSTANTIATE_TEST_SUITE_P(Generated, LevelPicture, ::testing::Range(1, kPictures + 1),
                         [](const ::testing::TestParamInfo<int>& param) {
                           return "level" + std::to_string(param.param);
                         });

}  // namespace
}  // namespace game
