// The shared state of a server that is alone: queue and rooms in memory, nobody to relay to.
#pragma once

#include <deque>
#include <set>

#include "server/cluster/Backplane.h"

namespace server {

class LocalBackplane final : public Backplane {
 public:
  const std::string& self() const override { return self_; }
  void Enqueue(const QueueEntry& entry) override;
  void Dequeue(const QueueEntry& entry) override;
  void TakeGroups(std::chrono::milliseconds fillAfter, std::function<void(Group)> each) override;
  void ClaimRoom(const std::string& code, Claimed done) override;
  void FindRoom(const std::string& code, Found found) override;
  // Entries here never expire: a code stays taken until this erases it, which is why KeepRooms has
  // nothing to renew.
  void ReleaseRoom(const std::string& code) override { rooms_.erase(code); }
  void KeepRooms(const std::vector<std::string>&) override {}
  void Relay(const std::string&, const nlohmann::json&) override {}
  void OnRelayed(Relayed) override {}
  // Answers at once with an empty list, whatever names were asked about.
  void FindDead(const std::vector<std::string>&, std::function<void(std::vector<std::string>)> dead) override {
    dead({});
  }
  void Stop() override {}

 private:
  // The time is from the steady clock, so setting the wall clock cannot stretch or shorten a wait.
  struct Waiting {
    QueueEntry entry;
    std::chrono::steady_clock::time_point since;
  };
  // FindRoom gives this name as the owner of every code it knows.
  std::string self_ = "local";
  std::deque<Waiting> queue_;
  std::set<std::string> rooms_;
};

}  // namespace server
