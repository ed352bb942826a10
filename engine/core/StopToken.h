// Responsible for asking work on another thread to give up: a source that asks once, and tokens
// that the work checks as it goes. (The browser build's C++ library has no std::stop_token.)
#pragma once

#include <atomic>
#include <memory>
#include <utility>

namespace engine {

class StopToken {
 public:
  StopToken() = default;  // never asked to stop
  explicit StopToken(std::shared_ptr<const std::atomic<bool>> asked) : asked_(std::move(asked)) {}
  bool stop_requested() const { return asked_ && asked_->load(std::memory_order_relaxed); }

 private:
  std::shared_ptr<const std::atomic<bool>> asked_;
};

class StopSource {
 public:
  void request_stop() { asked_->store(true, std::memory_order_relaxed); }
  bool stop_requested() const { return asked_->load(std::memory_order_relaxed); }
  StopToken get_token() const { return StopToken(asked_); }

 private:
  std::shared_ptr<std::atomic<bool>> asked_ = std::make_shared<std::atomic<bool>>(false);
};

}  // namespace engine
