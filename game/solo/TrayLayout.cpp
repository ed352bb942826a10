/*
 * Deals piece indices into one tray row, or two when there are over seven or they are too wide.
 */
#include "game/solo/TrayLayout.h"

namespace game {

std::vector<std::vector<int>> TrayLayout::Rows(int pieceCount, float totalWidth) {
  const int n = pieceCount;
  if (n <= 7 && totalWidth / 2 <= kTrayWidth) {
    std::vector<int> row;
    for (int k = 0; k < n; ++k) row.push_back(k);
    return {row};
  }
  // Nine pieces give q 2 and h 4: first row 8, 7, 0, 1, second row 2 to 6.
  const int q = n / 4;
  const int h = n / 2;
  std::vector<int> first;
  for (int k = n - 1; k >= n - q; --k) first.push_back(k);
  for (int k = 0; k < h - q; ++k) first.push_back(k);
  std::vector<int> second;
  for (int k = h - q; k < n - q; ++k) second.push_back(k);
  return {first, second};
}

}  // namespace game
