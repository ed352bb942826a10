// A request to stop that one thread makes and another checks between and inside long steps: the
// part of std::stop_source and std::stop_token the game needs, for the browser build's standard
// library, which has neither. A default token is never asked to stop.
#pragma once

#include <atomic>
#include <memory>

namespace engine {

class StopToken {
 public:
  StopToken() = default;
  bool stop_requested() const { return flag_ && flag_->load(std::memory_order_relaxed); }

 private:
  friend class StopSource;
  explicit StopToken(std::shared_ptr<const std::atomic<bool>> flag) : flag_(std::move(flag)) {}
  std::shared_ptr<const std::atomic<bool>> flag_;
};

class StopSource {
 public:
  StopToken get_token() const { return StopToken(flag_); }
  void request_stop() { flag_->store(true, std::memory_order_relaxed); }
  bool stop_requested() const { return flag_->load(std::memory_order_relaxed); }

 private:
  std::shared_ptr<std::atomic<bool>> flag_ = std::make_shared<std::atomic<bool>>(false);
};

}  // namespace engine
