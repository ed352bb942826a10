// A scriptable rewarded-video service for tests and play tests: availability and caps are set by
// hand, a show plays out as scripted (watched, closed early, failed, or held until Finish), and
// every call into it is recorded.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/services/RewardedVideoService.h"

namespace game::testing {

class FakeRewardedVideoService final : public RewardedVideoService {
 public:
  enum class Outcome {
    Watched,      // opened, started, availability changed (false), ended, rewarded, closed
    ClosedEarly,  // opened, started, availability changed (false), closed
    Failed,       // show failed
    Held,         // opened, started, availability changed (false); the rest waits for Finish
  };

  bool available = true;
  std::set<std::string, std::less<>> capped;
  Outcome onShow = Outcome::Watched;
  // Whether a video is available again once a show has played out.
  bool availableAfterShow = true;

  // "Init <key> <unit,unit,...>", "Subscribe <event>", "TrackNetworkState <0|1>", "Pause <0|1>"
  // and "Show <placement>", in the order they came.
  std::vector<std::string> calls;
  std::vector<std::string> shown;  // placements asked to show

  void Init(std::string_view appKey, const std::vector<std::string>& adUnits) override;
  void Subscribe(Event event, Handler handler) override;
  void ShouldTrackNetworkState(bool track) override;
  bool isRewardedVideoAvailable() override { return available; }
  bool isRewardedVideoPlacementCapped(std::string_view placement) override { return capped.contains(placement); }
  void showRewardedVideo(std::string_view placement) override;
  void onApplicationPause(bool paused) override;

  // Ends a held show the way outcome says (Watched or ClosedEarly).
  void Finish(Outcome outcome);
  // Raises one event as the service would.
  void Fire(Event event, const EventArgs& args) { Raise(event, args); }
  void Fire(Event event) { Raise(event); }

 private:
  std::string held_;  // placement of the show waiting for Finish
};

}  // namespace game::testing
