// The order of a race: a later round first, then more pieces first; equal progress keeps the
// order it had, so whoever got there first stays ahead.
#pragma once

#include <vector>

#include "server/protocol/ServerMessage.h"

namespace server {

class Standings {
 public:
  // Seats 0 .. seats - 1 in their starting order.
  explicit Standings(int seats);

  // Re-sorts by the progress of each seat (round, step), indexed by seat.
  void Sort(const std::vector<Standing>& progress);
  // Seats, leader first.
  const std::vector<int>& order() const { return order_; }
  // The progress of each seat, leader first.
  std::vector<Standing> Ranked(const std::vector<Standing>& progress) const;

 private:
  std::vector<int> order_;
};

}  // namespace server
