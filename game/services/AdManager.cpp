/*
 * Keeps rewarded-video requests in a map by key and connects them to the RewardedVideoService in
 * the engine's slot. AddRAD or a first ShowRAD registers a request; a later ShowRAD remembers its
 * key and tries to show the video. Start subscribes to the service's events: a change in
 * availability or an ended video makes each request check again, and a reward event pays the
 * request whose key was remembered. Callbacks run through one delayed coroutine on the manager, so
 * a caller is not re-entered from inside its own call.
 */
#include "game/services/AdManager.h"

#include <exception>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/platform/Platform.h"
#include "game/services/AdSettings.h"
#include "game/services/LocalRewardedVideoService.h"
#include "game/services/ServiceSlot.h"

namespace game {
namespace {

using Event = RewardedVideoService::Event;
using Slot = ServiceSlot<RewardedVideoService>;

}  // namespace

// --- Requests ---

AdManager::RAD::RAD(std::string id, Action onLoad) : RAD(id, id, std::move(onLoad)) {}

AdManager::RAD::RAD(std::string requestKey, std::string id, Action onLoad)
    : ADID(std::move(id)), key(std::move(requestKey)), actionLoad(std::move(onLoad)) {
  // If a video is already available, the load callback is scheduled right here, without waiting
  // for an event. The coroutine gets its own copy of the action, so this object may be moved into
  // the map afterwards.
  ADLoaded();
}

bool AdManager::RAD::isAdLoad() const {
  RewardedVideoService& service = AdManager::Instance().service();
  return service.isRewardedVideoAvailable() && !service.isRewardedVideoPlacementCapped(ADID);
}

void AdManager::RAD::ADLoaded() const {
  if (isAdLoad()) StartActionDo(actionLoad);
}

void AdManager::RAD::SetAdLoaded(Action adload) {
  actionLoad = std::move(adload);
  ADLoaded();
}

void AdManager::RAD::showRAD(Action reward, Action actionNoAD) {
  // Stored before the service is called, because the reward is paid later, by a separate event.
  // The no-ad action matters only to this call and is not kept.
  actionReward = std::move(reward);
  if (isAdLoad())
    AdManager::Instance().service().showRewardedVideo(ADID);
  else
    StartActionDo(std::move(actionNoAD));
}

void AdManager::RAD::ADReward() const { StartActionDo(actionReward); }

void AdManager::RAD::StartActionDo(Action action) {
  AdManager::Instance().StartCoroutine("ActionDo", ActionDo(std::move(action)));
}

// The action is taken by value: the coroutine outlives the call that started it, and a reference
// could dangle during the wait.
engine::Routine AdManager::RAD::ActionDo(Action action) {
  co_await engine::WaitForSecondsRealtime{kCallbackDelaySeconds};
  // A callback whose panel went meanwhile is dropped by the call itself; whatever it throws stops here.
  try {
    action();
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("ad callback failed: ") + engine::Platform::Printable(e.what()));
  } catch (...) {
    engine::Log::Error("ad callback failed");
  }
}

// --- The ad manager ---

void AdManager::UseService(std::shared_ptr<RewardedVideoService> service) {
  if (Existing())
    engine::Log::Warning("the ad manager already runs; the new rewarded-video service waits for the next one");
  // The slot is replaced even while a manager runs, but that manager keeps the service it has
  // already connected to.
  Slot::Of(engine::Engine::Get()) = std::move(service);
}

void AdManager::AwakeInstance() { service(); }

RewardedVideoService& AdManager::service() {
  if (!service_) Connect();
  return *service_;
}

void AdManager::Connect() {
  const AdSettings settings = AdSettings::Load(engine::Engine::Get().config().dataDir);
  AD_APP_KEY = settings.appKey;
  std::shared_ptr<RewardedVideoService>& slot = Slot::Of(engine::Engine::Get());
  // The fallback goes into the slot as well, so a later manager of the same engine finds the same
  // service.
  if (!slot) slot = std::make_shared<LocalRewardedVideoService>(settings);
  service_ = slot;
}

void AdManager::Start() {
  using Args = RewardedVideoService::EventArgs;
  // This has to come before AD_APP_KEY is read, since connecting is what fills the key from the
  // settings.
  RewardedVideoService& ads = service();
  ads.Init(AD_APP_KEY, {"rewardedvideo", "interstitial", "banner"});
  // The service may outlive this component (a test double does), so handlers hold a weak handle.
  const engine::Ref<AdManager> self(this);
  const auto toThis = [self](void (AdManager::*handler)(const Args&)) {
    return [self, handler](const Args& args) {
      if (AdManager* manager = self.get()) (manager->*handler)(args);
    };
  };
  const auto nothing = [](const Args&) {};
  ads.Subscribe(Event::Opened, nothing);
  ads.Subscribe(Event::Closed, nothing);
  ads.Subscribe(Event::AvailabilityChanged, toThis(&AdManager::onRewardedVideoAvailabilityChangedEvent));
  ads.Subscribe(Event::Started, nothing);
  ads.Subscribe(Event::Ended, toThis(&AdManager::onRewardedVideoAdEndedEvent));
  ads.Subscribe(Event::Rewarded, toThis(&AdManager::onRewardedVideoAdRewardedEvent));
  ads.Subscribe(Event::ShowFailed, toThis(&AdManager::onRewardedVideoAdShowFailedEvent));
  ads.ShouldTrackNetworkState(true);
}

void AdManager::OnDestroy() {
  // Only the kept copy owns the requests; their callbacks point into this engine's objects.
  if (Existing() == this) rads.clear();
}

void AdManager::OnApplicationPause(bool paused) { service().onApplicationPause(paused); }

void AdManager::AddRAD(const std::string& ADID, Action actionLoad) { AddRAD(ADID, ADID, std::move(actionLoad)); }

void AdManager::AddRAD(const std::string& key, const std::string& ADID, Action actionLoad) {
  if (auto it = rads.find(key); it != rads.end()) {
    // A known key keeps its request and ad id; only the load callback is replaced, and it is
    // scheduled if a video is available.
    it->second.SetAdLoaded(std::move(actionLoad));
    return;
  }
  rads.emplace(key, RAD(ADID, std::move(actionLoad)));
}

void AdManager::ShowRAD(const std::string& ADID, Action action, Action actionE, Action actionLoad) {
  ShowRAD(ADID, ADID, std::move(action), std::move(actionE), std::move(actionLoad));
}

void AdManager::ShowRAD(const std::string& key, const std::string& ADID, Action action, Action actionE,
                        Action actionLoad) {
  auto it = rads.find(key);
  if (it == rads.end()) {
    // A first request only registers: the caller hears nothing back.
    rads.emplace(key, RAD(ADID, std::move(actionLoad)));
    return;
  }
  // Remembered before showing, so that a reward raised during the show call already finds its
  // request.
  isShowRADKey = key;
  it->second.SetAdLoaded(std::move(actionLoad));
  it->second.showRAD(std::move(action), std::move(actionE));
}

void AdManager::RomoveRad(const std::string& key) { rads.erase(key); }

void AdManager::CheckEveryRequest() const {
  // Callbacks are only scheduled here, so one that adds or removes requests cannot disturb this
  // loop.
  for (const auto& [key, rad] : rads) rad.ADLoaded();
}

// The flag is not trusted: each request asks the service itself.
void AdManager::onRewardedVideoAvailabilityChangedEvent(const RewardedVideoService::EventArgs&) { CheckEveryRequest(); }

void AdManager::onRewardedVideoAdEndedEvent(const RewardedVideoService::EventArgs&) { CheckEveryRequest(); }

// The reported placement is not trusted either: the reward goes to the request shown last.
void AdManager::onRewardedVideoAdRewardedEvent(const RewardedVideoService::EventArgs&) {
  // A request removed since it was shown is no longer found, and its reward is dropped.
  if (auto it = rads.find(isShowRADKey); it != rads.end()) it->second.ADReward();
  // Cleared so that a second reward event for the same show does not pay again.
  isShowRADKey.clear();
}

// Nothing else happens: the player may press the button again.
void AdManager::onRewardedVideoAdShowFailedEvent(const RewardedVideoService::EventArgs& args) {
  engine::Log::Info("rewarded video not shown: " + engine::Platform::Printable(args.error));
}

}  // namespace game
