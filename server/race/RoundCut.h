// One round of a race: the picture and the board cut into its pieces, the same for every seat,
// made with the game's own rules so that a client's board is the one the server checks; and the
// size of a race.
#pragma once

#include <vector>

#include "game/rules/Grid.h"
#include "game/rules/RandomSource.h"
#include "server/protocol/ServerMessage.h"

namespace server {

inline constexpr int kSeats = 3;
inline constexpr int kRoundPieces = 8;
inline constexpr int kRounds = 2;
inline constexpr int kPictureCount = 100;

struct RoundCut {
  int picture = 1;
  game::Grid board;
  std::vector<game::Grid> masks;

  static RoundCut Make(game::RandomSource& random);
  RoundLayout Layout(int round) const;
};

}  // namespace server
