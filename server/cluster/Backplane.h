// What the processes of one player base share: the matchmaking queue, the room directory (room
// code -> the process running it), the relay of messages to another process, and which processes
// are alive. One process keeps it all in memory; several share it through Redis.
#pragma once

#include <chrono>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "server/cluster/QueueEntry.h"

namespace server {

class Backplane {
 public:
  using Group = std::vector<QueueEntry>;
  using Relayed = std::function<void(const nlohmann::json& envelope)>;

  virtual ~Backplane() = default;

  // This process's name among the others; new at every start.
  virtual const std::string& self() const = 0;

  // The queue matches three in the order they came, or fewer with robots once the first of them
  // has waited fillAfter. Entries of other processes may land in a group this process takes.
  virtual void Enqueue(const QueueEntry& entry) = 0;
  virtual void Dequeue(const QueueEntry& entry) = 0;
  virtual void TakeGroups(std::chrono::milliseconds fillAfter, std::function<void(Group)> each) = 0;

  // What the room directory answered; nothing when it could not be reached.
  using Claimed = std::function<void(std::optional<bool> claimed)>;
  using Found = std::function<void(std::optional<std::string> proc, bool reached)>;

  // claimed false when the code is taken.
  virtual void ClaimRoom(const std::string& code, Claimed done) = 0;
  virtual void FindRoom(const std::string& code, Found found) = 0;
  virtual void ReleaseRoom(const std::string& code) = 0;
  // Rooms this process still runs; the directory forgets the others after a while.
  virtual void KeepRooms(const std::vector<std::string>& codes) = 0;

  virtual void Relay(const std::string& proc, const nlohmann::json& envelope) = 0;
  virtual void OnRelayed(Relayed relayed) = 0;
  // Calls back with those of procs that are no longer alive.
  virtual void FindDead(const std::vector<std::string>& procs, std::function<void(std::vector<std::string>)> dead) = 0;

  virtual void Stop() = 0;
};

}  // namespace server
