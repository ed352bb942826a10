// The messages the server sends, built as JSON objects (docs/protocol.md lists every field).
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "server/protocol/ClientMessage.h"
#include "server/protocol/Reason.h"

namespace server {

struct SeatCard {
  int seat = 0;
  PlayerCard player;
  bool robot = false;
};

struct Standing {
  int seat = 0;
  int round = 1;
  int step = 0;
  bool robot = false;
};

// A round's board as the clients draw it: cells in play, and each piece's cells in its own place.
struct RoundLayout {
  int round = 1;
  int picture = 1;
  std::vector<std::vector<int>> cells;
  std::vector<std::vector<std::pair<int, int>>> pieces;
};

namespace out {
using nlohmann::json;

json Welcome(double fillAfterSeconds);
json Refused(Reason reason);
json Error(Reason reason, std::string_view of);
json Bye(Reason reason);
json Searching();
json Left();
json Pong(std::optional<double> t);
json Room(std::string_view code, int you, int host, const std::vector<PlayerCard>& members);
json Match(std::string_view room, int you, const std::vector<SeatCard>& seats);
json RoundStart(const RoundLayout& layout);
json Placed(int round, int piece, int row, int col, bool correct, int step);
json Undone(int round, int piece, int step);
json Progress(const std::vector<Standing>& standings);
json SeatTaken(int seat, std::string_view name);
json RoundEnd(int seat, int round);
json Result(int winner, const std::vector<Standing>& standings);
json Interrupted();
}  // namespace out

}  // namespace server
