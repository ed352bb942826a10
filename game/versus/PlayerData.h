// One participant of a versus match: who it is, which round it is in and how far it got.
// A plain record; the standings hold it by shared handle and replace it by a copy when it moves.
#pragma once

#include <memory>
#include <string>

namespace game {

class PlayerData {
 public:
  std::string name;
  std::string icon;        // head picture name, loaded from "heads/" + icon
  int level = 1;           // round, 1 or 2
  int step = 0;            // pieces finished in the current round
  int type = 0;            // AppUtil::PLAYER, ROBOT1 or ROBOT2
  int first = 0;           // matches won
  int seat = -1;           // the server's seat in an online match; -1 in a local one
  bool takenOver = false;  // a person's seat that a robot plays on since the person left

  void init() {
    level = 1;
    step = 0;
  }
  std::shared_ptr<PlayerData> DCopy() const { return std::make_shared<PlayerData>(*this); }
};

}  // namespace game
