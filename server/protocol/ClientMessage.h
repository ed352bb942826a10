// The messages a client may send, parsed and checked: one JSON object of at most kMaxMessageBytes,
// its fields of the right type and range. Whether a message fits the moment is the lobby's and
// the match's business; this only says what the client asked for.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "server/protocol/Reason.h"

namespace server {

inline constexpr int kProtocolVersion = 1;
inline constexpr size_t kMaxMessageBytes = 4096;
inline constexpr int kMaxDepth = 8;
inline constexpr int kMaxWins = 1000000;

struct PlayerCard {
  std::string name;
  std::string head;
  int wins = 0;
  friend bool operator==(const PlayerCard&, const PlayerCard&) = default;
};

namespace msg {
struct Hello {
  int version = 0;
  PlayerCard player;
};
struct Find {};
struct CreateRoom {
  std::optional<std::string> code;  // the code asked for, upper case; a fresh one when empty
};
struct JoinRoom {
  std::string code;  // upper case
};
struct Start {};
struct Place {
  int round = 0;
  int seat = 0;
  int piece = 0;
  int row = 0;
  int col = 0;
};
struct Undo {
  int round = 0;
  int seat = 0;
};
struct Leave {};
struct Ping {
  std::optional<double> t;
};
}  // namespace msg

using ClientMessage = std::variant<msg::Hello, msg::Find, msg::CreateRoom, msg::JoinRoom, msg::Start, msg::Place,
                                   msg::Undo, msg::Leave, msg::Ping>;

struct ParsedMessage {
  std::optional<ClientMessage> message;
  Reason reason = Reason::Malformed;  // why message is empty
  std::string of;                     // the type refused, when it could be read
};

ParsedMessage ParseClientMessage(std::string_view text);

// The protocol's name of a message: "hello", "place", ...
std::string_view TypeName(const ClientMessage& message);

}  // namespace server
