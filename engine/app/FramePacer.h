// Keeps the frames of a moving window on a steady clock: each frame falls due one period after
// the one before it, not one period after the last frame ended, so a loop without vsync neither
// drifts against 60 Hz input nor loses a frame to a sleep rounded down to the millisecond.
#pragma once

#include <chrono>

namespace engine {

class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  // When the frame after one due at `due` falls due: a period later, or `now` when that is more
  // than a period gone (after a stall or an idle wait), so that missed frames are dropped rather
  // than drawn in a burst. A frame less than a period late is drawn at once: the catch-up.
  static Clock::time_point NextDue(Clock::time_point due, Clock::time_point now, Clock::duration period);

  // Moves on to the next frame of this period and returns when it falls due.
  Clock::time_point ScheduleNext(Clock::duration period);
  // Sleeps until the next frame of this period falls due.
  void WaitForNext(Clock::duration period);
  // The loop slept on events instead: the next frame goes from now.
  void Restart() { due_ = Clock::now(); }

 private:
  Clock::time_point due_ = Clock::now();
};

}  // namespace engine
