// A player waiting in the matchmaking queue, as the queue keeps it: who, where it is connected,
// and since when (milliseconds on the queue's own clock).
#pragma once

#include <optional>
#include <string>

#include "server/protocol/ClientMessage.h"
#include "server/race/Outbox.h"

namespace server {

struct QueueEntry {
  PeerRef peer;
  PlayerCard card;

  std::string ToText() const;
  static std::optional<QueueEntry> FromText(const std::string& text);
};

}  // namespace server
