#include "tools/assetgen/pictures/CellSpots.h"

namespace assetgen::pictures {

namespace {

// The board in layout units: a 560 x 440 panel holding 5 x 8 cells of 88 x 76, columns 66 apart,
// odd columns half a cell lower, the whole grid centred (5 units in from the sides, 13 from the top).
constexpr int kRows = 5, kColumns = 8;
constexpr float kPanelWidth = 560, kPanelHeight = 440;
constexpr float kFirstMiddleX = 5 + 44, kColumnStep = 66;
constexpr float kFirstMiddleY = 13 + 38, kRowStep = 76, kStagger = 38;

}  // namespace

std::vector<Vec> CellSpots(Vec pictureSize, float yFrom, float yTo, float jitter, Rng& rng) {
  std::vector<Vec> spots;
  const float sx = pictureSize.x / kPanelWidth, sy = pictureSize.y / kPanelHeight;
  for (int i = 0; i < kRows; ++i)
    for (int j = 0; j < kColumns; ++j) {
      const Vec middle{(kFirstMiddleX + kColumnStep * static_cast<float>(j)) * sx,
                       (kFirstMiddleY + kRowStep * static_cast<float>(i) + (j % 2 ? kStagger : 0)) * sy};
      // Draw the jitter for every cell, taken or not, so a change of range leaves the others put.
      const Vec moved = middle + Vec{rng.Range(-jitter, jitter), rng.Range(-jitter, jitter)};
      if (middle.y >= yFrom && middle.y <= yTo) spots.push_back(moved);
    }
  return spots;
}

}  // namespace assetgen::pictures
