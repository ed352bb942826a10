#include "game/core/PictureLegibility.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "game/core/GameHelper.h"

namespace game {

namespace {

constexpr int kRows = 5;
constexpr int kColumns = 8;
const engine::Rect kBoard{-280, -220, 560, 440};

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
      if (!cell.rgb.empty()) cells.push_back(std::move(cell));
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

std::string Name(const CellPixels& cell) { return "(" + std::to_string(cell.i) + ", " + std::to_string(cell.j) + ")"; }

}  // namespace

PictureLegibility::Result PictureLegibility::Measure(const std::shared_ptr<engine::Texture>& picture) {
  Result result;
  if (!picture) return result;
  const std::vector<CellPixels> cells = CutCells(picture);
  for (size_t a = 0; a < cells.size(); ++a) {
    if (const double spread = Spread(cells[a]); spread < result.flattest) {
      result.flattest = spread;
      result.flattestCell = Name(cells[a]);
    }
    for (size_t b = a + 1; b < cells.size(); ++b) {
      if (cells[a].rgb.size() != cells[b].rgb.size()) {
        ++result.unequalPairs;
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

}  // namespace game
