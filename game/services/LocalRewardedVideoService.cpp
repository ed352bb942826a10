/*
 * Stands in for a video service by playing videos on a layer and raising the matching events. Init
 * creates the layer and begins the first load wait; the layer's updates then drive Tick, which
 * announces each loaded video once. showRewardedVideo counts and plays one, and closing the layer
 * leads to OnClosed, which begins the next wait and raises the reward if it was earned.
 */
#include "game/services/LocalRewardedVideoService.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/services/RewardedVideoLayer.h"

namespace game {

LocalRewardedVideoService::LocalRewardedVideoService(AdSettings settings) : settings_(std::move(settings)) {}

LocalRewardedVideoService::~LocalRewardedVideoService() {
  // The layer calls back into this service; cut it loose and let it go with its frame.
  if (RewardedVideoLayer* layer = layer_.get()) {
    layer->onUpdate = nullptr;
    layer->onEnded = nullptr;
    layer->onClosed = nullptr;
    engine::GameObject::Destroy(layer->gameObject());
  }
}

double LocalRewardedVideoService::Now() const { return engine::Engine::Get().time().realtimeSinceStartup(); }

RewardedVideoLayer& LocalRewardedVideoService::Layer() {
  if (RewardedVideoLayer* layer = layer_.get()) return *layer;
  RewardedVideoLayer* layer = RewardedVideoLayer::Create();
  layer->onUpdate = [this] { Tick(); };
  layer->onEnded = [this] { Raise(Event::Ended); };
  layer->onClosed = [this] { OnClosed(); };
  layer_ = layer;
  return *layer;
}

void LocalRewardedVideoService::Init(std::string_view, const std::vector<std::string>&) {
  if (initialised_) return;
  initialised_ = true;
  Layer();
  LoadNext();
  engine::Log::Info("rewarded videos: local house videos");
}

void LocalRewardedVideoService::LoadNext() {
  // With the default delay of 2 s, a load begun at 10 s makes a video available from 12 s.
  // Clearing announced_ lets Tick raise that availability.
  availableAt_ = Now() + settings_.loadDelaySeconds;
  announced_ = false;
}

bool LocalRewardedVideoService::isRewardedVideoAvailable() {
  return initialised_ && !showing_ && Now() >= availableAt_;
}

bool LocalRewardedVideoService::isRewardedVideoPlacementCapped(std::string_view placement) {
  const auto cap = settings_.caps.find(placement);
  if (cap == settings_.caps.end()) return false;
  const auto shown = shownPerPlacement_.find(placement);
  // A cap of 2 lets two videos through: the third request finds 2 >= 2 and is refused.
  return (shown == shownPerPlacement_.end() ? 0 : shown->second) >= cap->second;
}

void LocalRewardedVideoService::showRewardedVideo(std::string_view placement) {
  if (!isRewardedVideoAvailable() || isRewardedVideoPlacementCapped(placement)) {
    // If a video is available, the refusal can only have come from the cap, so asking again picks
    // the right reason.
    Raise(Event::ShowFailed, EventArgs::Error(isRewardedVideoAvailable() ? "placement capped" : "no video available"));
    return;
  }
  // The state and the count change before any event, so a handler of Opened already finds no video
  // available. A video closed early still counts towards the cap.
  showing_ = true;
  placement_ = placement;
  ++shownPerPlacement_[placement_];
  Raise(Event::Opened);
  Layer().Play(videosShown_++);
  Raise(Event::Started);
  Raise(Event::AvailabilityChanged, EventArgs::Availability(false));
}

void LocalRewardedVideoService::Tick() {
  if (!initialised_ || showing_ || announced_ || Now() < availableAt_) return;
  announced_ = true;
  Raise(Event::AvailabilityChanged, EventArgs::Availability(true));
}

void LocalRewardedVideoService::OnClosed() {
  // Only a video the layer reports as ended earns the reward. The next wait starts before the
  // events are raised, so their handlers see this showing as over; Rewarded comes before Closed.
  const bool watched = layer_ && layer_->ended();
  showing_ = false;
  LoadNext();
  if (watched) Raise(Event::Rewarded, EventArgs::Placement(placement_));
  Raise(Event::Closed);
}

}  // namespace game
