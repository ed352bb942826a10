// Game time, frame duration and real time, read by logic through Time::; the clock behind them
// is injectable: the real monotonic clock in the game, a virtual one in tests and headless runs.
#pragma once

#include <chrono>

namespace engine {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual double Now() = 0;  // seconds, monotonic
};

class RealClock final : public Clock {
 public:
  double Now() override {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
  }
};

class VirtualClock final : public Clock {
 public:
  double Now() override { return now_; }
  void Advance(double seconds) { now_ += seconds; }

 private:
  double now_ = 0;
};

class TimeState {
 public:
  explicit TimeState(Clock& clock);
  // Starts a frame: real time from the clock; game time advances by the elapsed real time,
  // capped at maximumDeltaTime when set (so a long hitch does not skip animations).
  void BeginFrame();
  double time() const { return time_; }
  double deltaTime() const { return deltaTime_; }
  double realtimeSinceStartup() const { return clock_.Now() - start_; }
  long frameCount() const { return frameCount_; }
  void SetMaximumDeltaTime(double seconds) { maximumDeltaTime_ = seconds; }  // 0: no cap
  // The real time since the last frame is not game time (the application was paused): the next
  // frame's game time advances only by what passes from now on.
  void SkipElapsed() { last_ = clock_.Now(); }

 private:
  Clock& clock_;
  double start_;
  double last_;
  double time_ = 0;
  double deltaTime_ = 0;
  double maximumDeltaTime_ = 0;
  long frameCount_ = 0;
};

namespace Time {
float time();
float deltaTime();
float realtimeSinceStartup();
long frameCount();
}  // namespace Time

}  // namespace engine
