// Timed routines as C++20 coroutines: a member function returning Routine that co_awaits
// WaitForSeconds (game time), WaitForSecondsRealtime (real time) or NextFrame.
// Routines are started, keyed and cancelled through their Component; the Scheduler resumes them.
#pragma once

#include <exception>
#include <utility>

#include "engine/core/Coroutine.h"

namespace engine {

struct WaitForSeconds {
  float seconds;
};
struct WaitForSecondsRealtime {
  float seconds;
};
struct NextFrame {};

class Routine {
 public:
  enum class Clock { None, Game, Real };
  struct Wait {
    Clock clock = Clock::None;  // None: resume on the next scheduler pass
    double seconds = 0;
  };

  struct promise_type {
    Wait wait;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();  // logs and ends the routine

    std::suspend_always await_transform(WaitForSeconds w) {
      wait = {Clock::Game, w.seconds};
      return {};
    }
    std::suspend_always await_transform(WaitForSecondsRealtime w) {
      wait = {Clock::Real, w.seconds};
      return {};
    }
    std::suspend_always await_transform(NextFrame) {
      wait = {Clock::None, 0};
      return {};
    }
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  bool Valid() const { return static_cast<bool>(handle_); }
  bool Done() const { return !handle_ || handle_.done(); }
  // Runs the body up to its next wait; returns that wait.
  Wait Resume() {
    handle_.resume();
    return handle_.promise().wait;
  }

 private:
  explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  std::coroutine_handle<promise_type> handle_;
};

}  // namespace engine
