// The race's clock: a robot's wait between two pieces and its pause after round one, as in the
// game; a scale below 1 runs the same race faster (demonstrations and tests).
#pragma once

#include <chrono>

namespace server {

struct RacePace {
  static constexpr int kRobotMinWait = 5;   // seconds, inclusive
  static constexpr int kRobotMaxWait = 19;  // seconds, inclusive
  static constexpr double kRobotRoundPause = 1.0;

  double scale = 1.0;

  std::chrono::milliseconds Scaled(double seconds) const {
    return std::chrono::milliseconds(static_cast<long long>(seconds * scale * 1000.0));
  }
};

}  // namespace server
