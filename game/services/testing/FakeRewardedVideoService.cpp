/*
 * Plays the service's side of a show synchronously: showRewardedVideo raises the opening events
 * before it returns, and Finish raises the rest, either straight away or when a test calls it for
 * a held show. Handlers therefore run inside these calls.
 */
#include "game/services/testing/FakeRewardedVideoService.h"

namespace game::testing {

void FakeRewardedVideoService::Init(std::string_view appKey, const std::vector<std::string>& adUnits) {
  std::string units;
  for (const std::string& unit : adUnits) units += (units.empty() ? "" : ",") + unit;
  calls.push_back("Init " + std::string(appKey) + " " + units);
}

void FakeRewardedVideoService::Subscribe(Event event, Handler handler) {
  calls.push_back("Subscribe " + std::string(Name(event)));
  RewardedVideoService::Subscribe(event, std::move(handler));
}

void FakeRewardedVideoService::ShouldTrackNetworkState(bool track) {
  calls.push_back(std::string("TrackNetworkState ") + (track ? "1" : "0"));
}

void FakeRewardedVideoService::onApplicationPause(bool paused) {
  calls.push_back(std::string("Pause ") + (paused ? "1" : "0"));
}

void FakeRewardedVideoService::showRewardedVideo(std::string_view placement) {
  calls.push_back("Show " + std::string(placement));
  shown.emplace_back(placement);
  // A failed show raises nothing else and leaves available as it was.
  if (onShow == Outcome::Failed) {
    Raise(Event::ShowFailed, EventArgs::Error("scripted failure"));
    return;
  }
  available = false;
  Raise(Event::Opened);
  Raise(Event::Started);
  Raise(Event::AvailabilityChanged, EventArgs::Availability(false));
  // Kept because the Rewarded event, which may come much later, has to name the placement.
  held_ = placement;
  if (onShow != Outcome::Held) Finish(onShow);
}

// The reward comes before Closed, so a Closed handler can already know whether it was earned.
void FakeRewardedVideoService::Finish(Outcome outcome) {
  if (outcome == Outcome::Watched) {
    Raise(Event::Ended);
    Raise(Event::Rewarded, EventArgs::Placement(held_));
  }
  Raise(Event::Closed);
  held_.clear();
  // Changed only after the Closed handlers have run, and announced only when a video is available
  // again.
  available = availableAfterShow;
  if (available) Raise(Event::AvailabilityChanged, EventArgs::Availability(true));
}

}  // namespace game::testing
