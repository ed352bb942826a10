// The game's only contact with the advertising service: rewarded-video requests registered and
// shown by placement, and their reward, no-video and load callbacks run later on the main thread.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/OwnedCall.h"
#include "engine/core/Routine.h"
#include "game/app/SceneSingleton.h"
#include "game/services/RewardedVideoService.h"

namespace game {

class AdManager final : public SceneSingleton<AdManager> {
 public:
  // Every callback runs later (after a video, 0.3 s after its event): one that captures a panel
  // must be owned by it, AdManager::Action(this, [this] {...}), and is dropped once it is gone.
  using Action = engine::OwnedCall;

  // Placements.
  static constexpr std::string_view addGold = "addGold";
  static constexpr std::string_view back = "back";
  static constexpr std::string_view signdouble = "signdouble";
  // How long every callback waits, in real time, after the event that causes it.
  static constexpr float kCallbackDelaySeconds = 0.3f;

  // A rewarded-video request of one placement, with the callbacks last given to it.
  class RAD {
   public:
    RAD(std::string id, Action onLoad);
    RAD(std::string requestKey, std::string id, Action onLoad);

    std::string ADID;
    std::string key;

    bool isAdLoad() const;
    void ADLoaded() const;
    void SetAdLoaded(Action adload);
    void showRAD(Action actionReward, Action actionNoAD);
    void ADReward() const;

   private:
    // Runs action kCallbackDelaySeconds of real time later on the ad manager, which outlives scenes.
    static void StartActionDo(Action action);
    static engine::Routine ActionDo(Action action);

    Action actionLoad;
    Action actionReward;
  };

  // Registered requests by key. They go with the ad manager, which lives as long as its engine.
  static inline std::map<std::string, RAD, std::less<>> rads;

  // The advertising service's application key, from ads.json (default a7e40f19).
  std::string AD_APP_KEY;

  void AddRAD(const std::string& ADID, Action actionLoad);
  void AddRAD(const std::string& key, const std::string& ADID, Action actionLoad);
  void ShowRAD(const std::string& ADID, Action action, Action actionE, Action actionLoad);
  void ShowRAD(const std::string& key, const std::string& ADID, Action action, Action actionE, Action actionLoad);
  void RomoveRad(const std::string& key);

  // Tells the service that the application was paused or resumed (the engine calls it).
  void OnApplicationPause(bool paused) override;

  // The service the next ad manager of this engine talks to (a test double); without one it makes
  // the local service. Install it before the ad manager is first asked for.
  static void UseService(std::shared_ptr<RewardedVideoService> service);
  // Its service, connected on first need (a placed ad manager may be asked for before it wakes).
  RewardedVideoService& service();

 protected:
  void AwakeInstance() override;
  void Start() override;
  void OnDestroy() override;

 private:
  // The service's events that the ad manager acts on; the others are ignored.
  void onRewardedVideoAvailabilityChangedEvent(const RewardedVideoService::EventArgs& args);
  void onRewardedVideoAdEndedEvent(const RewardedVideoService::EventArgs& args);
  void onRewardedVideoAdRewardedEvent(const RewardedVideoService::EventArgs& args);
  void onRewardedVideoAdShowFailedEvent(const RewardedVideoService::EventArgs& args);
  void CheckEveryRequest() const;
  void Connect();

  std::string isShowRADKey;
  std::shared_ptr<RewardedVideoService> service_;
};

}  // namespace game
