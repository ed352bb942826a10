// One connection to Redis on a thread of its own: commands go out in order (pipelined when several
// wait), and each reply comes back as a plain value on the server's event thread. A lost
// connection is made again; commands meanwhile get an error reply.
#pragma once

#include <boost/asio/io_context.hpp>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct redisContext;
struct redisReply;

namespace server {

struct RedisReply {
  enum class Kind { Nil, Integer, Text, Array, Error };
  Kind kind = Kind::Nil;
  long long integer = 0;
  std::string text;  // a string, a status or an error
  std::vector<RedisReply> elements;

  bool ok() const { return kind != Kind::Error; }
  static RedisReply From(const redisReply* reply);
  static RedisReply Failure(std::string why);
};

struct RedisAddress {
  std::string host;
  int port = 6379;
};

// A connection, or null with a line on standard error.
redisContext* ConnectToRedis(const RedisAddress& address);

class RedisLink {
 public:
  using Done = std::function<void(const RedisReply&)>;

  RedisLink(boost::asio::io_context& io, RedisAddress address);
  ~RedisLink();
  RedisLink(const RedisLink&) = delete;
  RedisLink& operator=(const RedisLink&) = delete;

  // done runs on the event thread; it may be empty.
  void Command(std::vector<std::string> argv, Done done = {});
  // Runs what is queued, then ends the thread.
  void Stop();

 private:
  struct Pending {
    std::vector<std::string> argv;
    Done done;
  };
  void Run();
  void RunBatch(redisContext*& context, std::deque<Pending>& batch);

  boost::asio::io_context& io_;
  RedisAddress address_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Pending> pending_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace server
