// An analytics service for tests and play tests that records events, defaults and fetches, answers
// remote values set by hand, and holds the dependency check until the test completes it.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "game/services/AnalyticsService.h"

namespace game::testing {

class RecordingAnalyticsService final : public AnalyticsService {
 public:
  void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> completion) override;
  App DefaultInstance() override { return {"recording"}; }
  void LogEvent(std::string_view name) override;
  void SetDefaults(const std::map<std::string, bool>& defaults) override;
  void Fetch(std::chrono::seconds cacheExpiration) override;
  bool GetBoolean(std::string_view key) override;

  // Runs the held completion with status on the calling thread; false when no check is held.
  bool CompleteDependencyCheck(DependencyStatus status);
  // What a fetch brings: values that take effect at the next Fetch.
  void SetRemoteValue(const std::string& key, bool value);
  // A value the service answers already, before any fetch (as one kept from an earlier run).
  void SetHeldValue(const std::string& key, bool value);

  // Copies of what was recorded, safe to read while a completion runs elsewhere.
  std::vector<std::string> events() const;
  std::map<std::string, bool> defaults() const;
  std::vector<std::chrono::seconds> fetches() const;
  bool checkRequested() const;

 private:
  mutable std::mutex mutex_;
  std::function<void(DependencyStatus)> completion_;
  bool checkRequested_ = false;
  std::vector<std::string> events_;
  std::map<std::string, bool> defaults_;
  std::map<std::string, bool> remote_;
  std::map<std::string, bool, std::less<>> fetched_;
  std::vector<std::chrono::seconds> fetches_;
};

}  // namespace game::testing
