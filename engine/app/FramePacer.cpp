#include "engine/app/FramePacer.h"

#include <thread>

namespace engine {

FramePacer::Clock::time_point FramePacer::NextDue(Clock::time_point due, Clock::time_point now,
                                                  Clock::duration period) {
  const Clock::time_point next = due + period;
  return now - next > period ? now : next;
}

FramePacer::Clock::time_point FramePacer::ScheduleNext(Clock::duration period) {
  due_ = NextDue(due_, Clock::now(), period);
  return due_;
}

void FramePacer::WaitForNext(Clock::duration period) {
  // An absolute deadline with the clock's own precision: the sleep's rounding never adds up.
  std::this_thread::sleep_until(ScheduleNext(period));
}

}  // namespace engine
