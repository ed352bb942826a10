// The analytics and remote-configuration service as the game uses it: a start-up dependency
// check, events by name, remote defaults, a fetch of remote values and boolean reads of them.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace game {

class AnalyticsService {
 public:
  enum class DependencyStatus { Available, UnavailableMissing, UnavailablePermission, UnavailableOther };
  // The service's application object, kept by its user once the service is ready.
  struct App {
    std::string name;
  };

  virtual ~AnalyticsService() = default;

  // Checks (and where it can, fixes) what the service needs, then calls completion with the
  // outcome, possibly on another thread. The service stays alive until the completion has run.
  virtual void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> completion) = 0;
  virtual App DefaultInstance() = 0;
  virtual void LogEvent(std::string_view name) = 0;
  virtual void SetDefaults(const std::map<std::string, bool>& defaults) = 0;
  // Fetches remote values unless the last fetch is younger than cacheExpiration; the outcome is
  // not reported. Fetched values take effect at once.
  virtual void Fetch(std::chrono::seconds cacheExpiration) = 0;
  // The current value of key: fetched, else its default, else false.
  virtual bool GetBoolean(std::string_view key) = 0;

  static std::string_view Name(DependencyStatus status);
};

}  // namespace game
