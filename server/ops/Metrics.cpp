/*
 * Updates the match counts and the histogram of search times, and renders them with the other
 * counts as the text served at /metrics. Nothing here locks, so updates and Render have to run on
 * one thread, such as the event loop in main.cpp. Rendering resets nothing: the totals grow for as
 * long as the object lives.
 */
#include "server/ops/Metrics.h"

#include <sstream>

namespace server {

void Metrics::MatchEnded(bool finished) {
  // The gauge falls however the match ended; the total rises only for a finished one.
  --matchesRunning_;
  if (finished) ++matchesFinished_;
}

void Metrics::MatchFound(double seconds) {
  ++found_;
  foundSeconds_ += seconds;
  // Buckets are cumulative, as Prometheus expects: 0.3 s raises the seven from 0.5 to 30, while 40
  // s raises none and shows only in the sum and the count.
  for (size_t i = 0; i < kMatchBuckets.size(); ++i)
    if (seconds <= kMatchBuckets[i]) ++buckets_[i];
}

std::string Metrics::Render() const {
  struct Single {
    const char* name;
    const char* type;
    const char* help;
    int64_t value;
  };
  const Single singles[] = {
      {"quilvane_players_connected", "gauge", "Players connected to this process.", static_cast<int64_t>(players_)},
      {"quilvane_matches_running", "gauge", "Matches this process is running.", static_cast<int64_t>(matchesRunning_)},
      {"quilvane_matches_finished_total", "counter", "Matches this process ran to a winner.",
       static_cast<int64_t>(matchesFinished_)},
      {"quilvane_messages_received_total", "counter", "Messages received from players.",
       static_cast<int64_t>(received_)},
      {"quilvane_messages_sent_total", "counter", "Messages sent to players.", static_cast<int64_t>(sent_)},
  };
  std::ostringstream text;
  for (const Single& s : singles)
    text << "# HELP " << s.name << " " << s.help << "\n# TYPE " << s.name << " " << s.type << "\n"
         << s.name << " " << s.value << "\n";
  text << "# HELP quilvane_refused_total Messages and connections refused, by reason.\n"
       << "# TYPE quilvane_refused_total counter\n";
  // A reason with no refusals still gets its line, at 0.
  for (Reason reason : kAllReasons)
    text << "quilvane_refused_total{reason=\"" << ReasonName(reason) << "\"} " << refused(reason) << "\n";
  text << "# HELP quilvane_match_find_seconds Time from a search to its match, as the player waited.\n"
       << "# TYPE quilvane_match_find_seconds histogram\n";
  for (size_t i = 0; i < kMatchBuckets.size(); ++i)
    text << "quilvane_match_find_seconds_bucket{le=\"" << kMatchBuckets[i] << "\"} " << buckets_[i] << "\n";
  // The +Inf bucket has to equal the count, so both print found_.
  text << "quilvane_match_find_seconds_bucket{le=\"+Inf\"} " << found_ << "\n"
       << "quilvane_match_find_seconds_sum " << foundSeconds_ << "\n"
       << "quilvane_match_find_seconds_count " << found_ << "\n";
  return text.str();
}

}  // namespace server
