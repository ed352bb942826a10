// Where the pieces wait in the tray: which pieces share a row, the even gaps that spread a row
// of half-size pieces over the width inside the tray's frame, and the height of each row.
#pragma once

#include <vector>

namespace game {

class TrayLayout {
 public:
  TrayLayout() = delete;

  static constexpr float kTrayWidth = 750;
  // What the pieces of a row are spread over, centred in the tray: the frame drawn around the
  // tray (tray.svg) is 722 wide, and the pieces keep clear of its rim.
  static constexpr float kInnerWidth = 700;

  // Piece indices per tray row: one row, in list order, when there are at most 7 pieces and their
  // half widths fit in the frame; else two rows, the first taking the last N/4 pieces (last first)
  // and then the first ones, so the wide tray stays balanced.
  static std::vector<std::vector<int>> Rows(int pieceCount, float totalWidth);
  // The gap before each of n pieces of a row (and after the last) whose full widths add up to
  // rowWidth, the first gap measured from the left of kInnerWidth.
  static float Gap(int n, float rowWidth) { return (kInnerWidth - rowWidth / 2) / static_cast<float>(n + 1); }
  // The height in the tray of a piece of the given full height in row `row` of rowCount: the
  // middle of the tray for one row, else the middle of the row's half, moved towards the tray's
  // middle as far as a piece taller than that half needs to stay inside the tray.
  static float RowY(int row, int rowCount, float trayHeight, float pieceHeight);
};

}  // namespace game
