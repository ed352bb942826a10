// The date and time on the player's device, for calendar rules such as a daily reward. Game time
// (Time::) drives animation and stops in tests; this is the wall clock, which a test sets to any
// moment (and moves across midnight) without waiting.
#pragma once

#include <ctime>
#include <optional>

namespace engine {

class Engine;

class WallClock {
 public:
  explicit WallClock(Engine&) {}

  // Now: the moment set for a test, or the system clock.
  std::time_t Now() const { return fixed_ ? *fixed_ : std::time(nullptr); }
  void Set(std::time_t moment) { fixed_ = moment; }
  void Advance(std::time_t seconds) { fixed_ = Now() + seconds; }

  // The wall clock of the running engine.
  static WallClock& Get();

 private:
  std::optional<std::time_t> fixed_;
};

// The local calendar day of a moment as "yyyy:MM:dd", and the day before or after it (days
// apart, by the calendar, so a day of 23 or 25 hours across a clock change still counts as one).
std::tm LocalTime(std::time_t moment);
std::time_t ShiftDays(std::time_t moment, int days);

}  // namespace engine
