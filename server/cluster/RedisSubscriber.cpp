/*
 * Holds a blocking subscription on its own thread: Run connects, Listen subscribes and reads until
 * the connection fails, and Run starts over. Messages are posted to the io_context, so the
 * callback runs there. Stop sets the flag, breaks the read through the shared fd_ and joins the
 * thread.
 */
#include "server/cluster/RedisSubscriber.h"

#include <hiredis/hiredis.h>
#include <sys/socket.h>

#include <boost/asio/post.hpp>

namespace server {

RedisSubscriber::RedisSubscriber(boost::asio::io_context& io, RedisAddress address, std::string channel,
                                 Message message)
    : io_(io),
      address_(std::move(address)),
      channel_(std::move(channel)),
      message_(std::move(message)),
      thread_([this] { Run(); }) {}

RedisSubscriber::~RedisSubscriber() { Stop(); }

void RedisSubscriber::Stop() {
  stopping_ = true;
  {
    std::lock_guard lock(mutex_);
    // The read has no timeout, so a blocked thread would not notice the flag until its socket is
    // shut down.
    if (fd_ >= 0) shutdown(fd_, SHUT_RDWR);
  }
  if (thread_.joinable()) thread_.join();
}

void RedisSubscriber::Run() {
  while (!stopping_) {
    redisContext* context = ConnectToRedis(address_);
    if (context) {
      Listen(context);
      redisFree(context);
    }
    // Pauses half a second in slices of 100 ms, so that Stop need not wait out the whole pause.
    for (int i = 0; i < 5 && !stopping_; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
}

void RedisSubscriber::Listen(redisContext* context) {
  // A subscription waits for as long as it takes.
  redisSetTimeout(context, timeval{0, 0});
  {
    std::lock_guard lock(mutex_);
    // Checked under the lock Stop takes: either the flag is seen here, or Stop sees the socket.
    if (stopping_) return;
    fd_ = context->fd;
  }
  auto* reply = static_cast<redisReply*>(redisCommand(context, "SUBSCRIBE %b", channel_.data(), channel_.size()));
  if (reply) freeReplyObject(reply);
  while (reply && !stopping_) {
    void* raw = nullptr;
    if (redisGetReply(context, &raw) != REDIS_OK) break;
    const RedisReply value = RedisReply::From(static_cast<redisReply*>(raw));
    freeReplyObject(raw);
    // A published message comes as three elements: the word "message", the channel and the
    // payload.
    if (value.kind == RedisReply::Kind::Array && value.elements.size() == 3 && value.elements[0].text == "message")
      boost::asio::post(io_, [this, text = value.elements[2].text] { message_(text); });
  }
  // Cleared before Run frees the context and closes the socket, so Stop cannot shut down a reused
  // descriptor number.
  std::lock_guard lock(mutex_);
  fd_ = -1;
}

}  // namespace server
