/*
 * Stands in for the analytics service in tests, recording calls and letting the test decide when
 * the dependency check finishes and which remote values exist. Values set with SetRemoteValue
 * reach GetBoolean through Fetch, with the defaults behind them. One mutex guards the shared
 * state.
 */
#include "game/services/testing/RecordingAnalyticsService.h"

namespace game::testing {

// Keeps the callback until CompleteDependencyCheck runs it; a second request replaces one still
// waiting.
void RecordingAnalyticsService::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> completion) {
  const std::lock_guard lock(mutex_);
  completion_ = std::move(completion);
  checkRequested_ = true;
}

bool RecordingAnalyticsService::CompleteDependencyCheck(DependencyStatus status) {
  std::function<void(DependencyStatus)> completion;
  {
    const std::lock_guard lock(mutex_);
    completion = std::move(completion_);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly; a second
    // call then finds nothing and returns false.
    completion_ = nullptr;
  }
  if (!completion) return false;
  completion(status);  // outside the lock: it calls back into this service
  return true;
}

void RecordingAnalyticsService::LogEvent(std::string_view name) {
  const std::lock_guard lock(mutex_);
  events_.emplace_back(name);
}

void RecordingAnalyticsService::SetDefaults(const std::map<std::string, bool>& defaults) {
  const std::lock_guard lock(mutex_);
  defaults_ = defaults;
}

void RecordingAnalyticsService::SetRemoteValue(const std::string& key, bool value) {
  const std::lock_guard lock(mutex_);
  remote_[key] = value;
}

// Bypasses Fetch: the value counts at once, but the next Fetch discards it in favour of the remote
// values.
void RecordingAnalyticsService::SetHeldValue(const std::string& key, bool value) {
  const std::lock_guard lock(mutex_);
  fetched_[key] = value;
}

void RecordingAnalyticsService::Fetch(std::chrono::seconds cacheExpiration) {
  const std::lock_guard lock(mutex_);
  fetches_.push_back(cacheExpiration);
  fetched_.clear();
  fetched_.insert(remote_.begin(), remote_.end());
}

// A fetched false wins over a default of true; a key in neither map reads as false.
bool RecordingAnalyticsService::GetBoolean(std::string_view key) {
  const std::lock_guard lock(mutex_);
  if (auto it = fetched_.find(key); it != fetched_.end()) return it->second;
  if (auto it = defaults_.find(std::string(key)); it != defaults_.end()) return it->second;
  return false;
}

// Returns a copy made under the lock, so the caller can walk it while other threads log.
std::vector<std::string> RecordingAnalyticsService::events() const {
  const std::lock_guard lock(mutex_);
  return events_;
}

std::map<std::string, bool> RecordingAnalyticsService::defaults() const {
  const std::lock_guard lock(mutex_);
  return defaults_;
}

std::vector<std::chrono::seconds> RecordingAnalyticsService::fetches() const {
  const std::lock_guard lock(mutex_);
  return fetches_;
}

bool RecordingAnalyticsService::checkRequested() const {
  const std::lock_guard lock(mutex_);
  return checkRequested_;
}

}  // namespace game::testing
