// Where the rooms and matches of this process send what they have to say: to a player connected
// here or, through the other process it is connected to, to a player elsewhere.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "server/protocol/Reason.h"

namespace server {

// A player's connection: the process it is connected to and its number there.
struct PeerRef {
  std::string proc;
  uint64_t conn = 0;
  friend bool operator==(const PeerRef&, const PeerRef&) = default;
  friend auto operator<=>(const PeerRef&, const PeerRef&) = default;
};

class Outbox {
 public:
  virtual ~Outbox() = default;
  virtual void Send(const PeerRef& to, const nlohmann::json& message) = 0;
  // Sends the error and counts the refusal.
  virtual void Refuse(const PeerRef& to, Reason reason, std::string_view of) = 0;
};

}  // namespace server
