/*
 * Turns an entry into JSON text and back, so that it can be a member of the Redis queue.
 */
#include "server/cluster/QueueEntry.h"

#include <nlohmann/json.hpp>

namespace server {

// RedisBackplane removes an entry by this exact text, so the peer and card must be the same at
// Dequeue as at Enqueue.
std::string QueueEntry::ToText() const {
  return nlohmann::json{{"p", peer.proc}, {"c", peer.conn}, {"n", card.name}, {"h", card.head}, {"w", card.wins}}
      .dump();
}

std::optional<QueueEntry> QueueEntry::FromText(const std::string& text) {
  const auto value = nlohmann::json::parse(text, nullptr, false);
  // Text that fails to parse gives a discarded value, which is no object either.
  if (!value.is_object()) return std::nullopt;
  try {
    QueueEntry entry;
    entry.peer = {value.at("p").get<std::string>(), value.at("c").get<uint64_t>()};
    entry.card = {value.at("n").get<std::string>(), value.at("h").get<std::string>(), value.at("w").get<int>()};
    return entry;
  } catch (const nlohmann::json::exception&) {
    return std::nullopt;
  }
}

}  // namespace server
