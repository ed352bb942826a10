#include "game/core/TrayLayout.h"

#include <algorithm>

#include "game/app/AppUtil.h"

namespace game {

std::vector<std::vector<int>> TrayLayout::Rows(int pieceCount, float totalWidth) {
  const int n = pieceCount;
  if (n <= 7 && totalWidth / 2 <= kInnerWidth) {
    std::vector<int> row;
    for (int k = 0; k < n; ++k) row.push_back(k);
    return {row};
  }
  const int q = n / 4;
  const int h = n / 2;
  std::vector<int> first;
  for (int k = n - 1; k >= n - q; --k) first.push_back(k);
  for (int k = 0; k < h - q; ++k) first.push_back(k);
  std::vector<int> second;
  for (int k = h - q; k < n - q; ++k) second.push_back(k);
  return {first, second};
}

float TrayLayout::RowY(int row, int rowCount, float trayHeight, float pieceHeight) {
  if (rowCount <= 1) return 0;
  const float halfShown = pieceHeight / 4;  // half the piece's height at tray size
  // A piece's cells are centred Item2Top below its origin (half that at tray size).
  const float below = AppUtil::Item2Top / 2;
  if (row == 0) return std::min(trayHeight / 4, trayHeight / 2 - halfShown + below);
  return std::max(-trayHeight / 4, -trayHeight / 2 + halfShown + below);
}

}  // namespace game
