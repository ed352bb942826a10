/*
 * Carries commands from any caller to Redis through a queue guarded by one mutex. Command appends
 * and wakes the worker thread; Run swaps the whole queue out, and RunBatch sends it down one
 * connection, reads the replies and posts them to the io_context. The connection is a local of
 * Run, used by the worker alone, so it needs no lock. A failed command is not sent again: its
 * callback gets an error reply.
 */
#include "server/cluster/RedisLink.h"

#include <hiredis/hiredis.h>

#include <boost/asio/post.hpp>
#include <iostream>

namespace server {
namespace {

constexpr timeval kConnectTimeout{0, 500000};
constexpr timeval kCommandTimeout{2, 0};
constexpr auto kReconnectPause = std::chrono::milliseconds(500);

}  // namespace

RedisReply RedisReply::From(const redisReply* reply) {
  RedisReply value;
  if (!reply) return Failure("no reply");
  switch (reply->type) {
    case REDIS_REPLY_INTEGER:
      value.kind = Kind::Integer;
      value.integer = reply->integer;
      break;
    case REDIS_REPLY_STRING:
    case REDIS_REPLY_STATUS:
      value.kind = Kind::Text;
      value.text.assign(reply->str, reply->len);
      break;
    case REDIS_REPLY_ERROR:
      value.kind = Kind::Error;
      value.text.assign(reply->str, reply->len);
      break;
    case REDIS_REPLY_ARRAY:
      value.kind = Kind::Array;
      for (size_t i = 0; i < reply->elements; ++i) value.elements.push_back(From(reply->element[i]));
      break;
    // A nil reply lands here, as does any type not listed above, and keeps the default Kind::Nil.
    default:
      break;
  }
  return value;
}

RedisReply RedisReply::Failure(std::string why) {
  RedisReply value;
  value.kind = Kind::Error;
  value.text = std::move(why);
  return value;
}

redisContext* ConnectToRedis(const RedisAddress& address) {
  redisContext* context = redisConnectWithTimeout(address.host.c_str(), address.port, kConnectTimeout);
  if (context && !context->err) {
    redisSetTimeout(context, kCommandTimeout);
    return context;
  }
  std::cerr << "quilvane-server: Redis at " << address.host << ":" << address.port
            << " is not reachable: " << (context ? context->errstr : "out of memory") << std::endl;
  // A failed connect can still return a context; it holds the error text printed above and has to
  // be freed.
  if (context) redisFree(context);
  return nullptr;
}

RedisLink::RedisLink(boost::asio::io_context& io, RedisAddress address)
    : io_(io), address_(std::move(address)), thread_([this] { Run(); }) {}

RedisLink::~RedisLink() { Stop(); }

void RedisLink::Command(std::vector<std::string> argv, Done done) {
  {
    std::lock_guard lock(mutex_);
    // From Stop onwards a command is dropped and its callback never runs.
    if (stopping_) return;
    pending_.push_back({std::move(argv), std::move(done)});
  }
  wake_.notify_one();
}

void RedisLink::Stop() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  // Waits until the worker has drained the queue. A second call, such as the destructor's after an
  // explicit Stop, finds nothing to join.
  if (thread_.joinable()) thread_.join();
}

void RedisLink::Run() {
  redisContext* context = nullptr;
  for (;;) {
    std::deque<Pending> batch;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !pending_.empty(); });
      // An empty queue after the wait means stopping, so commands queued before Stop still run
      // first.
      if (pending_.empty()) break;
      batch.swap(pending_);
    }
    RunBatch(context, batch);
  }
  if (context) redisFree(context);
}

void RedisLink::RunBatch(redisContext*& context, std::deque<Pending>& batch) {
  if (!context) context = ConnectToRedis(address_);
  std::vector<RedisReply> replies;
  if (context) {
    for (const Pending& command : batch) {
      std::vector<const char*> args;
      std::vector<size_t> lengths;
      for (const std::string& arg : command.argv) {
        args.push_back(arg.data());
        lengths.push_back(arg.size());
      }
      redisAppendCommandArgv(context, static_cast<int>(args.size()), args.data(), lengths.data());
    }
    // Redis answers in the order of the commands, so replies[i] belongs to batch[i]. If five were
    // sent and the third read fails, two replies are kept and three are filled in as failures,
    // though Redis may have carried those out.
    for (size_t i = 0; i < batch.size(); ++i) {
      void* raw = nullptr;
      if (redisGetReply(context, &raw) != REDIS_OK) break;
      auto* reply = static_cast<redisReply*>(raw);
      replies.push_back(RedisReply::From(reply));
      freeReplyObject(reply);
    }
  }
  if (replies.size() < batch.size()) {
    // The connection broke: the rest fail, and the next batch connects again after a pause.
    if (context) {
      std::cerr << "quilvane-server: lost Redis: " << context->errstr << std::endl;
      redisFree(context);
      context = nullptr;
    }
    while (replies.size() < batch.size()) replies.push_back(RedisReply::Failure("Redis is not reachable"));
    std::unique_lock lock(mutex_);
    // Commands arriving now do not end the pause, they gather for the next batch; only Stop cuts
    // it short.
    wake_.wait_for(lock, kReconnectPause, [this] { return stopping_; });
  }
  for (size_t i = 0; i < batch.size(); ++i) {
    if (!batch[i].done) continue;
    // Callback and reply are moved into the handler because batch and replies may be gone when it
    // runs.
    boost::asio::post(io_, [done = std::move(batch[i].done), reply = std::move(replies[i])] { done(reply); });
  }
}

}  // namespace server
