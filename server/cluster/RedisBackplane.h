// The shared state of several processes, in Redis: the queue as one sorted set (scored by Redis's
// own clock, so the processes' clocks do not matter), the room directory as expiring keys, a
// liveness key per process, and a channel per process for the relay. Every key expires, so a
// Redis that all processes have left, or that restarts empty, holds nothing that matters.
#pragma once

#include <boost/asio/steady_timer.hpp>
#include <memory>

#include "server/cluster/Backplane.h"
#include "server/cluster/RedisLink.h"
#include "server/cluster/RedisSubscriber.h"

namespace server {

class RedisBackplane final : public Backplane {
 public:
  // Keys and channels, all under one prefix.
  static constexpr std::string_view kQueueKey = "quilvane:queue";
  static constexpr std::string_view kRoomPrefix = "quilvane:room:";
  static constexpr std::string_view kProcessPrefix = "quilvane:process:";
  static constexpr std::string_view kChannelPrefix = "quilvane:to:";
  // A process's liveness key lives this long, refreshed every second.
  static constexpr int kProcessLifeMs = 3000;
  // A room's directory entry lives this long unless the process running it keeps it.
  static constexpr int kRoomLifeMs = 30000;
  // The queue vanishes when nobody has joined it for this long.
  static constexpr int kQueueLifeMs = 60000;
  static constexpr int kGroupsPerTake = 64;

  RedisBackplane(boost::asio::io_context& io, RedisAddress address);
  ~RedisBackplane() override;

  const std::string& self() const override { return self_; }
  void Enqueue(const QueueEntry& entry) override;
  void Dequeue(const QueueEntry& entry) override;
  void TakeGroups(std::chrono::milliseconds fillAfter, std::function<void(Group)> each) override;
  void ClaimRoom(const std::string& code, Claimed done) override;
  void FindRoom(const std::string& code, Found found) override;
  void ReleaseRoom(const std::string& code) override;
  void KeepRooms(const std::vector<std::string>& codes) override;
  void Relay(const std::string& proc, const nlohmann::json& envelope) override;
  void OnRelayed(Relayed relayed) override { relayed_ = std::move(relayed); }
  void FindDead(const std::vector<std::string>& procs, std::function<void(std::vector<std::string>)> dead) override;
  void Stop() override;

 private:
  void KeepAlive();

  boost::asio::io_context& io_;
  std::string self_;
  RedisLink link_;
  Relayed relayed_;
  std::unique_ptr<RedisSubscriber> subscriber_;
  boost::asio::steady_timer aliveTimer_;
  bool taking_ = false;  // one take at a time
  bool stopped_ = false;
};

}  // namespace server
