// The game's only contact with the analytics and remote-configuration service: its start-up
// check, the "willRemove" switch, and the play-time, share and rate events.
#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string_view>

#include "game/app/RemoteSwitch.h"
#include "game/app/SceneSingleton.h"
#include "game/services/AnalyticsService.h"

namespace game {

class GoogleHelper final : public SceneSingleton<GoogleHelper>, public RemoteSwitch {
 public:
  static constexpr float kPlayTimeEventSeconds = 300;
  static constexpr int kPlayTimeEventStep = 5;

  // False until the start-up check has succeeded, and for the whole run after it failed.
  bool GetBoolConfig(std::string_view key) override;
  void StartTime() { _IsStart = true; }
  void TimeEvent(int time);
  void ShareEvent();
  void RateEvent();

  // The service the next analytics wrapper of this engine talks to (a test double); without one
  // it makes the local service. Install it before the wrapper is first asked for.
  static void UseService(std::shared_ptr<AnalyticsService> service);

 protected:
  void AwakeInstance() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // Written by the check's completion, which may run on a worker thread and after this
  // component is gone, so it lives apart and is shared with the completion.
  struct Readiness {
    std::atomic<bool> isTrue{false};
    std::optional<AnalyticsService::App> app;
  };

  // Connected on first need: a placed wrapper may be asked for before it wakes.
  AnalyticsService& service();

  bool _IsStart = false;
  float _Time = 0;
  int NumEvent = 0;
  std::shared_ptr<Readiness> readiness_ = std::make_shared<Readiness>();
  std::shared_ptr<AnalyticsService> service_;
};

}  // namespace game
