// The online race's messages as the game speaks them (docs/protocol.md): the client's messages
// written as JSON text, and the server's read back into plain values, every field checked, so
// that a message that does not hold what it must is dropped whole and never half-applied.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/rules/Grid.h"

namespace game::online {

inline constexpr int kProtocolVersion = 1;
inline constexpr int kSeats = 3;

// Client messages.
std::string Hello(int version, std::string_view name, std::string_view head, int wins);
std::string Find();
// Under a code of the player's choosing, or a fresh one from the server when code is empty.
std::string CreateRoom(std::string_view code = {});
std::string JoinRoom(std::string_view code);
std::string StartRoom();
std::string Place(int round, int seat, int piece, CellXY anchor);
std::string Undo(int round, int seat);
std::string Leave();
std::string Ping();

struct Person {
  std::string name;
  std::string head;
  int wins = 0;
  bool robot = false;
};

struct Standing {
  int seat = 0;
  int round = 1;
  int step = 0;
};

struct RoundCut {
  int round = 1;
  int picture = 1;
  Grid cells;               // 1 in play, 0 out
  std::vector<Grid> masks;  // one board-sized mask per piece, in the order of the cut
};

struct RoomState {
  std::string code;
  int you = 0;
  int host = 0;
  std::vector<Person> members;
};

// A message from the server: its type, and the object to read its fields from.
struct Incoming {
  std::string type;
  nlohmann::json body;
};

// Nothing for text that is no JSON object with a string "type".
std::optional<Incoming> Read(std::string_view text);
// Each nothing when a field is missing, of the wrong type or out of range.
std::optional<std::vector<Person>> MatchSeats(const nlohmann::json& body, int* you);
std::optional<RoundCut> ReadRoundCut(const nlohmann::json& body);
std::optional<std::vector<Standing>> ReadStandings(const nlohmann::json& body);
std::optional<RoomState> ReadRoom(const nlohmann::json& body);
// A string field, or fallback.
std::string Text(const nlohmann::json& body, std::string_view field, std::string fallback = {});
std::optional<int> Int(const nlohmann::json& body, std::string_view field, int low, int high);

}  // namespace game::online
