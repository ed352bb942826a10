/*
 * Keeps a lasting permutation of seat numbers and re-sorts it in place, so each sort starts from
 * the previous ranking.
 */
#include "server/race/Standings.h"

#include <algorithm>
#include <numeric>

namespace server {

Standings::Standings(int seats) : order_(static_cast<size_t>(seats)) { std::iota(order_.begin(), order_.end(), 0); }

void Standings::Sort(const std::vector<Standing>& progress) {
  std::stable_sort(order_.begin(), order_.end(), [&](int a, int b) {
    const Standing& x = progress[static_cast<size_t>(a)];
    const Standing& y = progress[static_cast<size_t>(b)];
    // Round outweighs step: round 2 with 1 piece ranks above round 1 with 7.
    return x.round != y.round ? x.round > y.round : x.step > y.step;
  });
}

std::vector<Standing> Standings::Ranked(const std::vector<Standing>& progress) const {
  std::vector<Standing> ranked;
  for (int seat : order_) ranked.push_back(progress[static_cast<size_t>(seat)]);
  return ranked;
}

}  // namespace server
