// The analytics service of the desktop game: events appended as JSON lines to analytics.jsonl,
// remote values read from remote-config.json, both in the data folder. Safe to call from any thread.
#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "game/services/AnalyticsService.h"

namespace game {

class LocalAnalyticsService final : public AnalyticsService {
 public:
  static constexpr std::string_view kEventsFile = "analytics.jsonl";
  static constexpr std::string_view kRemoteConfigFile = "remote-config.json";

  explicit LocalAnalyticsService(std::filesystem::path dataDir);
  ~LocalAnalyticsService() override;  // waits for a check under way

  // The check runs on a worker thread (in a browser page, at once): the data folder must exist (it
  // is created) and take events.
  void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> completion) override;
  App DefaultInstance() override { return {"[DEFAULT]"}; }
  void LogEvent(std::string_view name) override;
  void SetDefaults(const std::map<std::string, bool>& defaults) override;
  // Absent file: the defaults. Malformed (not an object of true/false values): the defaults and a log line.
  void Fetch(std::chrono::seconds cacheExpiration) override;
  bool GetBoolean(std::string_view key) override;

 private:
  DependencyStatus Check() const;

  const std::filesystem::path dataDir_;
  std::mutex mutex_;
  std::map<std::string, bool, std::less<>> defaults_;
  std::map<std::string, bool, std::less<>> fetched_;
  std::optional<std::chrono::steady_clock::time_point> lastFetch_;
  bool writeFailed_ = false;  // reported once, not at every event
  std::thread worker_;
};

}  // namespace game
