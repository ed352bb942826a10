// The steady frame clock: frames fall due on a grid of periods, a late frame is caught up once,
// and a loop that fell a whole period behind starts a new grid instead of drawing a burst.
#include <gtest/gtest.h>

#include "engine/app/FramePacer.h"

namespace engine {
namespace {

using Clock = FramePacer::Clock;
using std::chrono::microseconds;

TEST(FramePacerTest, NextFrameFollowsTheGridOrStartsAnew) {
  const microseconds period{16667};
  const Clock::time_point due{microseconds{1'000'000}};
  struct Case {
    const char* name;
    microseconds now;       // after due
    microseconds expected;  // next due, after due
  };
  const Case cases[] = {
      // A frame that ended early sleeps to one period after the last due time, not after its end.
      {"early frame keeps the grid", microseconds{3000}, period},
      {"frame ending on the next due time keeps the grid", period, period},
      // Less than a period late: drawn at once, and the grid stays, so the next is sooner.
      {"late frame is caught up on the grid", period + microseconds{9000}, period},
      {"exactly a period late still catches up", period + period, period},
      // Missed frames are dropped, not drawn one after another.
      {"a stall starts a new grid from now", period * 3 + microseconds{1}, period * 3 + microseconds{1}},
  };
  for (const Case& c : cases) EXPECT_EQ(FramePacer::NextDue(due, due + c.now, period), due + c.expected) << c.name;
}

TEST(FramePacerTest, ConsecutiveFramesOfASteadyLoopKeepThePeriod) {
  // Work of varying length between frames never moves the grid while it fits in a period.
  const microseconds period{16667};
  Clock::time_point due{microseconds{0}};
  for (const int work : {1000, 15000, 8000, 16000, 200}) {
    const Clock::time_point next = FramePacer::NextDue(due, due + microseconds{work}, period);
    EXPECT_EQ(next - due, period) << work;
    due = next;
  }
}

}  // namespace
}  // namespace engine
