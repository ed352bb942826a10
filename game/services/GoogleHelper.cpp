/*
 * Links the game to an analytics service and holds back remote values until its start-up check
 * succeeds. AwakeInstance connects the service and installs this object as the remote switch;
 * Start launches the check, whose completion records readiness, sets the defaults and begins the
 * fetch. Update sends play-time events, but only after StartTime.
 */
#include "game/services/GoogleHelper.h"

#include <chrono>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/app/AppUtil.h"
#include "game/services/LocalAnalyticsService.h"
#include "game/services/ServiceSlot.h"

namespace game {
namespace {
using Slot = ServiceSlot<AnalyticsService>;
constexpr std::chrono::hours kRemoteCacheExpiration{1};
}  // namespace

void GoogleHelper::UseService(std::shared_ptr<AnalyticsService> service) {
  // A running wrapper keeps the service it already connected to, so changing the slot does not
  // reach it.
  if (Existing()) engine::Log::Warning("the analytics wrapper already runs; the new service waits for the next one");
  Slot::Of(engine::Engine::Get()) = std::move(service);
}

void GoogleHelper::AwakeInstance() {
  service();
  RemoteSwitch::Install(this);
}

AnalyticsService& GoogleHelper::service() {
  if (!service_) {
    std::shared_ptr<AnalyticsService>& slot = Slot::Of(engine::Engine::Get());
    // The local service is stored in the slot too, so a later wrapper that finds it there shares
    // it.
    if (!slot) slot = std::make_shared<LocalAnalyticsService>(engine::Engine::Get().config().dataDir);
    service_ = slot;
  }
  return *service_;
}

void GoogleHelper::Start() {
  // The service outlives its pending completion, so the completion may hold it by address.
  service().CheckAndFixDependenciesAsync(
      [readiness = readiness_, analytics = &service()](AnalyticsService::DependencyStatus status) {
        if (status != AnalyticsService::DependencyStatus::Available) {
          readiness->isTrue.store(false);
          engine::Log::Error("Could not resolve all analytics dependencies: " +
                             std::string(AnalyticsService::Name(status)));
          return;
        }
        // Written before the flag is set, so a thread that sees isTrue as true also sees the
        // finished app.
        readiness->app = analytics->DefaultInstance();
        readiness->isTrue.store(true);
        analytics->SetDefaults({{std::string(AppUtil::willRemove), false}});
        analytics->Fetch(kRemoteCacheExpiration);
      });
}

bool GoogleHelper::GetBoolConfig(std::string_view key) {
  if (!readiness_->isTrue.load()) return false;
  return service().GetBoolean(key);
}

void GoogleHelper::Update() {
  if (!_IsStart) return;
  const float now = engine::Time::time();
  // NumEvent starts at 0, so the first event is online0, on the first counted frame past 300 s;
  // online5 follows more than 300 s later.
  if (now - _Time > kPlayTimeEventSeconds) {
    TimeEvent(NumEvent);
    NumEvent += kPlayTimeEventStep;
    _Time = now;
  }
}

void GoogleHelper::TimeEvent(int time) { service().LogEvent("online" + std::to_string(time)); }
void GoogleHelper::ShareEvent() { service().LogEvent("share"); }
void GoogleHelper::RateEvent() { service().LogEvent("rate"); }

void GoogleHelper::OnDestroy() {
  NumEvent = 0;
  _IsStart = false;
  // Withdraws the pointer installed in AwakeInstance before this object goes away.
  RemoteSwitch::Uninstall(this);
}

}  // namespace game
