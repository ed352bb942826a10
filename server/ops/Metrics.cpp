#include "server/ops/Metrics.h"

#include <sstream>

namespace server {

void Metrics::MatchEnded(bool finished) {
  --matchesRunning_;
  if (finished) ++matchesFinished_;
}

void Metrics::MatchFound(double seconds) {
  ++found_;
  foundSeconds_ += seconds;
  for (size_t i = 0; i < kMatchBuckets.size(); ++i)
    if (seconds <= kMatchBuckets[i]) ++buckets_[i];
}

std::string Metrics::Render() const {
  std::ostringstream text;
  text << "# HELP quilvane_players_connected Players connected to this process.\n"
       << "# TYPE quilvane_players_connected gauge\n"
       << "quilvane_players_connected " << players_ << "\n"
       << "# HELP quilvane_matches_running Matches this process is running.\n"
       << "# TYPE quilvane_matches_running gauge\n"
       << "quilvane_matches_running " << matchesRunning_ << "\n"
       << "# HELP quilvane_matches_finished_total Matches this process ran to a winner.\n"
       << "# TYPE quilvane_matches_finished_total counter\n"
       << "quilvane_matches_finished_total " << matchesFinished_ << "\n"
       << "# HELP quilvane_messages_received_total Messages received from players.\n"
       << "# TYPE quilvane_messages_received_total counter\n"
       << "quilvane_messages_received_total " << received_ << "\n"
       << "# HELP quilvane_messages_sent_total Messages sent to players.\n"
       << "# TYPE quilvane_messages_sent_total counter\n"
       << "quilvane_messages_sent_total " << sent_ << "\n"
       << "# HELP quilvane_refused_total Messages and connections refused, by reason.\n"
       << "# TYPE quilvane_refused_total counter\n";
  for (Reason reason : kAllReasons)
    text << "quilvane_refused_total{reason=\"" << ReasonName(reason) << "\"} " << refused(reason) << "\n";
  text << "# HELP quilvane_match_find_seconds Time from a search to its match, as the player waited.\n"
       << "# TYPE quilvane_match_find_seconds histogram\n";
  for (size_t i = 0; i < kMatchBuckets.size(); ++i)
    text << "quilvane_match_find_seconds_bucket{le=\"" << kMatchBuckets[i] << "\"} " << buckets_[i] << "\n";
  text << "quilvane_match_find_seconds_bucket{le=\"+Inf\"} " << found_ << "\n"
       << "quilvane_match_find_seconds_sum " << foundSeconds_ << "\n"
       << "quilvane_match_find_seconds_count " << found_ << "\n";
  return text.str();
}

}  // namespace server
