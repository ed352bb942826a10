// The advertising mediation service as the ad manager uses it: start-up, availability and cap
// queries, showing a rewarded video, and the events it raises about rewarded videos.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class RewardedVideoService {
 public:
  enum class Event { Opened, Closed, AvailabilityChanged, Started, Ended, Rewarded, ShowFailed };
  static constexpr int kEventCount = 7;

  // What an event carries: the new availability, the rewarded placement or the failure.
  struct EventArgs {
    bool available = false;
    std::string placement;
    std::string error;

    static EventArgs Availability(bool available);
    static EventArgs Placement(std::string placement);
    static EventArgs Error(std::string error);
  };
  using Handler = std::function<void(const EventArgs&)>;

  virtual ~RewardedVideoService() = default;

  virtual void Init(std::string_view appKey, const std::vector<std::string>& adUnits) = 0;
  // One handler per event; a later one replaces it, an empty one unsubscribes. Handlers run on the
  // main thread: an implementation whose SDK calls back elsewhere hands the events over first.
  virtual void Subscribe(Event event, Handler handler) { handlers_[Index(event)] = std::move(handler); }
  virtual void ShouldTrackNetworkState(bool track) = 0;
  virtual bool isRewardedVideoAvailable() = 0;
  virtual bool isRewardedVideoPlacementCapped(std::string_view placement) = 0;
  virtual void showRewardedVideo(std::string_view placement) = 0;
  virtual void onApplicationPause(bool paused) = 0;

  static std::string_view Name(Event event);

 protected:
  // A copy runs, so a handler may subscribe another in its place.
  void Raise(Event event, const EventArgs& args) const {
    if (const Handler handler = handlers_[Index(event)]) handler(args);
  }
  void Raise(Event event) const { Raise(event, EventArgs()); }

 private:
  static size_t Index(Event event) { return static_cast<size_t>(event); }
  std::array<Handler, kEventCount> handlers_;
};

}  // namespace game
