// Listens on one Redis channel on a thread of its own and hands every message to the server's
// event thread; subscribes again after a lost connection.
#pragma once

#include <atomic>
#include <boost/asio/io_context.hpp>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "server/cluster/RedisLink.h"

namespace server {

class RedisSubscriber {
 public:
  using Message = std::function<void(std::string)>;

  RedisSubscriber(boost::asio::io_context& io, RedisAddress address, std::string channel, Message message);
  ~RedisSubscriber();
  RedisSubscriber(const RedisSubscriber&) = delete;
  RedisSubscriber& operator=(const RedisSubscriber&) = delete;

  void Stop();

 private:
  void Run();
  void Listen(redisContext* context);

  boost::asio::io_context& io_;
  RedisAddress address_;
  std::string channel_;
  Message message_;
  std::atomic<bool> stopping_{false};
  std::mutex mutex_;
  int fd_ = -1;  // the connection's socket, shut down to stop a blocked read
  std::thread thread_;
};

}  // namespace server
