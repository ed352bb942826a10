/*
 * Keeps waiting players in a deque and claimed codes in a set, and runs the callbacks before the
 * call returns, so a caller has its answer at once and not on a later event.
 */
#include "server/cluster/LocalBackplane.h"

#include <algorithm>

#include "server/race/RoundCut.h"

namespace server {

void LocalBackplane::Enqueue(const QueueEntry& entry) { queue_.push_back({entry, std::chrono::steady_clock::now()}); }

void LocalBackplane::Dequeue(const QueueEntry& entry) {
  std::erase_if(queue_, [&](const Waiting& waiting) { return waiting.entry.peer == entry.peer; });
}

void LocalBackplane::TakeGroups(std::chrono::milliseconds fillAfter, std::function<void(Group)> each) {
  const auto now = std::chrono::steady_clock::now();
  // Five waiting players, with three seats, give one full group now; the two left over go out
  // together once the front one has waited fillAfter.
  while (!queue_.empty() && (queue_.size() >= kSeats || now - queue_.front().since >= fillAfter)) {
    Group group;
    while (!queue_.empty() && group.size() < kSeats) {
      group.push_back(queue_.front().entry);
      queue_.pop_front();
    }
    each(std::move(group));
  }
}

void LocalBackplane::ClaimRoom(const std::string& code, Claimed done) { done(rooms_.insert(code).second); }

void LocalBackplane::FindRoom(const std::string& code, Found found) {
  found(rooms_.contains(code) ? std::optional<std::string>(self_) : std::nullopt, true);
}

}  // namespace server
