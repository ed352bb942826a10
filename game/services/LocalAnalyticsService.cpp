#include "game/services/LocalAnalyticsService.h"

#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"

namespace game {
namespace {

std::string LocalTimestamp() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S%z", &local);
  return text;
}

}  // namespace

LocalAnalyticsService::LocalAnalyticsService(std::filesystem::path dataDir) : dataDir_(std::move(dataDir)) {}

LocalAnalyticsService::~LocalAnalyticsService() {
  if (worker_.joinable()) worker_.join();
}

AnalyticsService::DependencyStatus LocalAnalyticsService::Check() const {
  if (dataDir_.empty()) return DependencyStatus::UnavailableMissing;
  std::error_code ec;
  std::filesystem::create_directories(dataDir_, ec);
  if (ec) return DependencyStatus::UnavailableMissing;
  std::ofstream events(dataDir_ / kEventsFile, std::ios::app);
  return events ? DependencyStatus::Available : DependencyStatus::UnavailablePermission;
}

void LocalAnalyticsService::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> completion) {
  if (worker_.joinable()) worker_.join();  // one check at a time
  worker_ = std::thread([this, completion = std::move(completion)] {
    const DependencyStatus status = Check();
    if (completion) completion(status);
  });
}

void LocalAnalyticsService::LogEvent(std::string_view name) {
  const nlohmann::json line = {{"event", name}, {"time", LocalTimestamp()}};
  const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  const std::lock_guard lock(mutex_);
  std::ofstream out(dataDir_ / kEventsFile, std::ios::app);
  out << text << '\n';
  out.flush();
  if (!out && !writeFailed_) engine::Log::Warning("analytics: cannot append to " + std::string(kEventsFile));
  writeFailed_ = !out;
}

void LocalAnalyticsService::SetDefaults(const std::map<std::string, bool>& defaults) {
  const std::lock_guard lock(mutex_);
  defaults_.clear();
  defaults_.insert(defaults.begin(), defaults.end());
}

void LocalAnalyticsService::Fetch(std::chrono::seconds cacheExpiration) {
  const auto now = std::chrono::steady_clock::now();
  {
    const std::lock_guard lock(mutex_);
    if (lastFetch_ && now - *lastFetch_ < cacheExpiration) return;
    lastFetch_ = now;
  }
  std::map<std::string, bool, std::less<>> values;
  const std::filesystem::path file = dataDir_ / kRemoteConfigFile;
  std::error_code ec;
  if (!dataDir_.empty() && std::filesystem::exists(file, ec)) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    const nlohmann::json json = nlohmann::json::parse(text.str(), nullptr, false);
    bool wellFormed = in && json.is_object();
    for (auto it = json.begin(); wellFormed && it != json.end(); ++it) {
      wellFormed = it->is_boolean();
      if (wellFormed) values[it.key()] = it->get<bool>();
    }
    if (!wellFormed) {
      values.clear();
      engine::Log::Warning(std::string(kRemoteConfigFile) + " ignored (not an object of true/false values)");
    }
  }
  const std::lock_guard lock(mutex_);
  fetched_ = std::move(values);
}

bool LocalAnalyticsService::GetBoolean(std::string_view key) {
  const std::lock_guard lock(mutex_);
  if (auto it = fetched_.find(key); it != fetched_.end()) return it->second;
  if (auto it = defaults_.find(key); it != defaults_.end()) return it->second;
  return false;
}

}  // namespace game
