// What an operator watches, in Prometheus' text format: players connected, matches running and
// finished, refusals by reason, messages in and out, and how long finding a match took.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "server/protocol/Reason.h"

namespace server {

class Metrics {
 public:
  // Upper bounds of the match-finding histogram, in seconds.
  static constexpr std::array<double, 12> kMatchBuckets = {0.01, 0.025, 0.05, 0.1, 0.25, 0.5,
                                                           1.0,  2.5,   5.0,  7.5, 10.0, 30.0};

  void PlayerConnected() { ++players_; }
  void PlayerDisconnected() { --players_; }
  void MatchStarted() { ++matchesRunning_; }
  void MatchEnded(bool finished);
  void Refused(Reason reason) { ++refused_[static_cast<size_t>(reason)]; }
  void Received() { ++received_; }
  void Sent() { ++sent_; }
  void MatchFound(double seconds);

  int64_t players() const { return players_; }
  uint64_t refused(Reason reason) const { return refused_[static_cast<size_t>(reason)]; }

  std::string Render() const;

 private:
  int64_t players_ = 0;
  int64_t matchesRunning_ = 0;
  uint64_t matchesFinished_ = 0;
  uint64_t received_ = 0;
  uint64_t sent_ = 0;
  std::array<uint64_t, static_cast<size_t>(Reason::Count)> refused_{};
  std::array<uint64_t, kMatchBuckets.size()> buckets_{};
  uint64_t found_ = 0;
  double foundSeconds_ = 0;
};

}  // namespace server
