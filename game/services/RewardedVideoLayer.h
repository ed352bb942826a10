// The local service's house "video": a full-screen layer above every scene that survives scene
// loads, playing a short slideshow of the game's pictures with a countdown, a progress bar and a close button.
#pragma once

#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class RewardedVideoLayer final : public engine::Component {
 public:
  static constexpr float kVideoSeconds = 5;
  static constexpr float kClosableAfterSeconds = 2;
  static constexpr int kSlides = 4;
  static constexpr int kSortingLayer = 1000;
  static constexpr std::string_view kName = "RewardedVideoLayer";

  std::function<void()> onUpdate;  // every frame, whether a video plays or not
  std::function<void()> onEnded;   // the video has run to its end
  std::function<void()> onClosed;  // the player closed it

  // A new layer with its video hidden (built when first played).
  static RewardedVideoLayer* Create();

  // Shows the video from its start; videoNumber picks its pictures, so successive videos differ.
  void Play(int videoNumber);
  // What the close button does: hides the video. Ignored before kClosableAfterSeconds.
  void Close();
  bool playing() const { return playing_; }
  bool ended() const { return ended_; }
  // Real seconds since Play, the time the application was paused left out.
  float elapsed() const;

 protected:
  void Update() override;
  // Like a phone's video player, the video waits while the game is away.
  void OnApplicationPause(bool paused) override;

 private:
  struct Slide {
    engine::Sprite picture;  // empty when the picture is missing
    engine::Color tint;      // white over a picture, a plain colour in its place
  };
  void Build();
  void ReportEnded();
  void Animate(float t);
  void ShowSlide(engine::Image* image, int index, float alpha, float scale);

  bool playing_ = false;
  bool ended_ = false;
  float startedAt_ = 0;
  float pausedAt_ = 0;
  std::vector<Slide> slides_;

  // Parts of the layer's own tree, which lives exactly as long as this component.
  engine::GameObject* video_ = nullptr;
  engine::CanvasGroup* fade_ = nullptr;
  std::array<engine::Image*, 2> slideImages_{};
  std::array<engine::Image*, kSlides> dots_{};
  engine::Text* countdown_ = nullptr;
  engine::Text* hint_ = nullptr;
  engine::GameObject* progressBar_ = nullptr;  // between the fill's two round caps
  engine::GameObject* progressEnd_ = nullptr;
  engine::GameObject* close_ = nullptr;
  engine::Image* closeBackground_ = nullptr;
  std::array<engine::Image*, 2> closeCross_{};
};

}  // namespace game
