#include "game/rules/LevelPartition.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <string>

namespace game {

std::vector<Grid> LevelPartition::splitDatas(const Grid& spArr, int count, RandomSource& random) {
  std::vector<Grid> list;
  for (int i = 0; i < spArr.rows(); ++i) {
    for (int j = 0; j < spArr.cols(); ++j) {
      if (spArr(i, j) != 1) continue;
      Grid single(spArr.rows(), spArr.cols());
      single(i, j) = 1;
      list.push_back(std::move(single));
    }
  }

  // One mask is as far as merging can go, whatever count asks for.
  while (static_cast<int>(list.size()) > std::max(count, 1)) {
    const int size = static_cast<int>(list.size());
    // The three newest entries (the latest merges) never grow, which spreads growth over the board.
    const int a = random.Range(0, size - 3);
    std::vector<CellXY> candidates = OneBlockNeighbor(list[static_cast<size_t>(a)], spArr);
    // A board that is not connected leaves masks that touch nothing; stop with what there is.
    if (candidates.empty()) break;
    if (candidates.size() >= 2) candidates = KeepSmallestHalf(std::move(candidates), list);

    const int chosen = OneBlockNearNeighbor(list[static_cast<size_t>(a)], candidates);
    const int b = FindBlock(candidates[static_cast<size_t>(chosen)], list);
    list.push_back(CombineTwoBlock(list[static_cast<size_t>(a)], list[static_cast<size_t>(b)]));
    // Erase the later index first so the earlier one still names its mask.
    list.erase(list.begin() + std::max(a, b));
    list.erase(list.begin() + std::min(a, b));
  }
  return list;
}

std::vector<CellXY> LevelPartition::KeepSmallestHalf(std::vector<CellXY> candidates, const std::vector<Grid>& list) {
  std::vector<int> sizes;
  sizes.reserve(candidates.size());
  for (const CellXY candidate : candidates) sizes.push_back(FindBlockHasCount(candidate, list));

  const size_t keep = (candidates.size() + 1) / 2;
  while (candidates.size() > keep) {
    // max_element returns the first of equal largest values.
    const auto largest = std::max_element(sizes.begin(), sizes.end()) - sizes.begin();
    sizes.erase(sizes.begin() + largest);
    candidates.erase(candidates.begin() + largest);
  }
  return candidates;
}

std::vector<CellXY> LevelPartition::OneBlockNeighbor(const Grid& one, const Grid& oldArr) {
  std::vector<CellXY> list;
  for (int i = 0; i < one.rows(); ++i) {
    for (int j = 0; j < one.cols(); ++j) {
      if (one(i, j) != 1) continue;
      for (const CellXY point : OnePointNeighbor(one, i, j, oldArr))
        if (!PointISReady(list, point)) list.push_back(point);
    }
  }
  return list;
}

std::vector<CellXY> LevelPartition::OnePointNeighbor(const Grid& one, int i, int j, const Grid& oldArr) {
  std::vector<CellXY> list;
  const CellXY around[] = {{i - 1, j}, {i + 1, j}, {i, j - 1}, {i, j + 1}};  // up, down, left, right
  for (const CellXY p : around) {
    if (!one.Contains(p.x, p.y) || !oldArr.Contains(p.x, p.y)) continue;
    if (one(p.x, p.y) == 0 && oldArr(p.x, p.y) == 1) list.push_back(p);
  }
  return list;
}

bool LevelPartition::PointISReady(const std::vector<CellXY>& list, CellXY point) {
  return std::find(list.begin(), list.end(), point) != list.end();
}

int LevelPartition::FindBlockHasCount(CellXY neiPoint, const std::vector<Grid>& list) {
  const int index = FindBlock(neiPoint, list);
  return index < 0 ? 0 : getArrayOneCount(list[static_cast<size_t>(index)]);
}

int LevelPartition::FindBlock(CellXY neiPoint, const std::vector<Grid>& list) {
  for (size_t k = 0; k < list.size(); ++k) {
    const Grid& mask = list[k];
    if (mask.Contains(neiPoint.x, neiPoint.y) && mask(neiPoint.x, neiPoint.y) == 1) return static_cast<int>(k);
  }
  return -1;
}

// The candidate nearest to any cell of the mask (in index space), the earlier one on a tie. Every
// candidate of OneBlockNeighbor touches the mask, so for those this is always the first.
int LevelPartition::OneBlockNearNeighbor(const Grid& one, const std::vector<CellXY>& list) {
  int best = -1;
  int bestDistance = std::numeric_limits<int>::max();
  for (size_t k = 0; k < list.size(); ++k) {
    for (int i = 0; i < one.rows(); ++i) {
      for (int j = 0; j < one.cols(); ++j) {
        if (one(i, j) != 1) continue;
        const int di = list[k].x - i;
        const int dj = list[k].y - j;
        if (di * di + dj * dj < bestDistance) {
          bestDistance = di * di + dj * dj;
          best = static_cast<int>(k);
        }
      }
    }
  }
  return best;
}

Grid LevelPartition::CombineTwoBlock(const Grid& one, const Grid& two) {
  Grid combined(one.rows(), one.cols());
  for (int i = 0; i < one.rows(); ++i)
    for (int j = 0; j < one.cols(); ++j)
      combined(i, j) = one(i, j) == 1 || (two.Contains(i, j) && two(i, j) == 1) ? 1 : 0;
  return combined;
}

int LevelPartition::getArrayOneCount(const Grid& arr) {
  int count = 0;
  for (int i = 0; i < arr.rows(); ++i)
    for (int j = 0; j < arr.cols(); ++j)
      if (arr(i, j) > 0) ++count;
  return count;
}

std::vector<std::string> LevelPartition::printData(const Grid* ccc) {
  if (!ccc) return {};
  std::vector<std::string> lines{"---------------"};
  for (int i = 0; i < ccc->rows(); ++i) {
    std::string line;
    for (int j = 0; j < ccc->cols(); ++j) {
      if (j > 0) line += ',';
      line += std::to_string((*ccc)(i, j));
    }
    lines.push_back(std::move(line));
  }
  lines.push_back("+++++++++++++++");
  return lines;
}

int LevelPartition::SoloPieceCount(int level, RandomSource& random) {
  // Clamped like the picture number: a stored level below 1 must still give a playable board.
  const int d = std::clamp(level / 20, 0, 6);
  return random.Range(d + 3, d + 5);
}

}  // namespace game
