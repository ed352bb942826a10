// The rewarded-video service of the desktop game: a house video becomes available a short while
// after start-up and after each shown one, plays on the video layer, and raises the mediation events.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "game/services/AdSettings.h"
#include "game/services/RewardedVideoService.h"

namespace game {

class RewardedVideoLayer;

class LocalRewardedVideoService final : public RewardedVideoService {
 public:
  explicit LocalRewardedVideoService(AdSettings settings);
  ~LocalRewardedVideoService() override;

  void Init(std::string_view appKey, const std::vector<std::string>& adUnits) override;
  void ShouldTrackNetworkState(bool) override {}  // nothing goes over the network
  bool isRewardedVideoAvailable() override;
  bool isRewardedVideoPlacementCapped(std::string_view placement) override;
  void showRewardedVideo(std::string_view placement) override;
  void onApplicationPause(bool) override {}  // the video layer waits out a pause by itself

  // The layer the videos play on; null before Init.
  RewardedVideoLayer* layer() const { return layer_.get(); }

 private:
  double Now() const;
  RewardedVideoLayer& Layer();
  void Tick();
  void OnClosed();
  void LoadNext();

  AdSettings settings_;
  bool initialised_ = false;
  double availableAt_ = 0;  // real time from which the next video can show
  bool announced_ = false;  // its availability has been raised
  bool showing_ = false;
  std::string placement_;  // of the video showing
  int videosShown_ = 0;
  std::map<std::string, int, std::less<>> shownPerPlacement_;
  engine::Ref<RewardedVideoLayer> layer_;
};

}  // namespace game
