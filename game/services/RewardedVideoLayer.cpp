/*
 * Plays a timed slideshow as a house video and raises callbacks when it has run out and when the
 * player closes it. Play builds the object tree on first use, picks the pictures and starts the
 * clock. From then on Update reads the elapsed time each frame, reports the end once and passes
 * the time to Animate, which works out the whole display from it. Close hides the tree but keeps
 * it for the next Play.
 */
#include "game/services/RewardedVideoLayer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Canvas.h"
#include "engine/render/Resources.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenFill.h"
#include "engine/ui/Text.h"
#include "game/app/LayoutKit.h"
#include "game/services/OverlayShapes.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

constexpr int kLevelPictures = 100;
constexpr float kFadeInSeconds = 0.25f;
constexpr float kCrossFadeSeconds = 0.4f;
constexpr float kZoomFrom = 0.94f;  // each slide grows slowly to full size while it shows

constexpr Color kBackdrop = Color::Hex(0x0d1117);
constexpr Color kCard = Color::Hex(0x1b2230);
constexpr Color kGold = Color::Hex(0xf5b942);
constexpr Color kInk = Color::Hex(0x14171c);
constexpr Color kSoftWhite = Color::Hex(0xffffff, 0.14f);
constexpr Color kMuted = Color::Hex(0xaab3c2);
// Stand-ins for pictures that are missing, so the slideshow still moves.
constexpr Color kSlideColours[] = {Color::Hex(0x3f7cac), Color::Hex(0x95a472), Color::Hex(0xe0a458),
                                   Color::Hex(0xc05746)};

// Positions are centres measured from the middle of the canvas. In the top row the badge spans x
// from -353 to -103, the countdown -20 to 220 and the close button 258 to 342.
constexpr Vec3 kBadgeAt{-228, 590, 0};
constexpr Vec2 kBadgeSize{250, 56};
constexpr Vec3 kCountdownAt{100, 590, 0};
constexpr Vec2 kCountdownSize{240, 56};
constexpr Vec3 kCloseAt{300, 590, 0};
constexpr float kCloseDiameter = 84;
constexpr Vec3 kCardAt{0, 120, 0};
constexpr Vec2 kCardSize{680, 520};
constexpr Vec2 kPictureSize{640, 480};
constexpr float kDotsY = -185;
constexpr float kDotSpacing = 30;
constexpr float kDotDiameter = 14;
constexpr Vec3 kTitleAt{0, -280, 0};
constexpr Vec3 kSubtitleAt{0, -350, 0};
constexpr float kProgressY = -500;
constexpr Vec2 kProgressSize{620, 16};
constexpr Vec3 kHintAt{0, -560, 0};

Color WithAlpha(Color colour, float alpha) {
  colour.a = alpha;
  return colour;
}

}  // namespace

RewardedVideoLayer* RewardedVideoLayer::Create() {
  GameObject* root = GameObject::Create(std::string(kName));
  root->DontDestroyOnLoad();
  root->AddComponent<engine::SortingLayer>()->layer = kSortingLayer;
  // The video's own tree waits for the first Play: most runs never show one, and building it
  // would delay the first frame.
  return root->AddComponent<RewardedVideoLayer>();
}

void RewardedVideoLayer::Build() {
  GameObject* root = gameObject();
  // The video sits on a child object, so that it can be hidden while the layer itself stays active
  // and onUpdate keeps running between videos.
  video_ = GameObject::Create("Video", root);
  fade_ = video_->AddComponent<engine::CanvasGroup>();
  // The backdrop takes every press, so nothing of the scene below can be reached while it shows.
  engine::Image* backdrop =
      layout::Box("Backdrop", video_, {}, {engine::Canvas::kWidth, engine::Canvas::kHeight}, kBackdrop);
  backdrop->SetRaycastTarget(true);
  backdrop->gameObject()->AddComponent<engine::ScreenFill>();

  layout::Box("Badge", video_, kBadgeAt, kBadgeSize, kSoftWhite,
              OverlayShapes::RoundedRect(kBadgeSize, kBadgeSize.y / 2));
  layout::Label("BadgeText", video_, kBadgeAt, kBadgeSize, "", 24, WithAlpha(Color::White(), 0.85f))
      ->SetText("Rewarded video");
  layout::Box("CountdownPill", video_, kCountdownAt, kCountdownSize, kSoftWhite,
              OverlayShapes::RoundedRect(kCountdownSize, kCountdownSize.y / 2));
  countdown_ = layout::Label("Countdown", video_, kCountdownAt, kCountdownSize, "", 24, Color::White());

  layout::Box("Card", video_, kCardAt, kCardSize, kCard, OverlayShapes::RoundedRect(kCardSize, 28));
  for (size_t i = 0; i < slideImages_.size(); ++i) {
    slideImages_[i] = layout::Box("Slide" + std::to_string(i), video_, kCardAt, kPictureSize, Color::White());
    slideImages_[i]->preserveAspect = true;
  }
  for (int i = 0; i < kSlides; ++i) {
    // Centres the row on x = 0: four dots 30 apart land at -45, -15, 15 and 45.
    const float x = (static_cast<float>(i) - (kSlides - 1) / 2.f) * kDotSpacing;
    dots_[static_cast<size_t>(i)] =
        layout::Box("Dot" + std::to_string(i), video_, {x, kDotsY, 0}, {kDotDiameter, kDotDiameter}, kSoftWhite,
                    OverlayShapes::Circle(kDotDiameter));
  }

  layout::Label("Title", video_, kTitleAt, {700, 90}, "Quilvane", 72, Color::White());
  layout::Label("Subtitle", video_, kSubtitleAt, {700, 50}, "Every picture falls into place.", 30, kMuted, false);

  layout::Box("ProgressTrack", video_, {0, kProgressY, 0}, kProgressSize, kSoftWhite,
              OverlayShapes::RoundedRect(kProgressSize, kProgressSize.y / 2));
  // The fill is a bar between two round caps, so it can grow without stretching its ends.
  GameObject* fill = GameObject::Create("ProgressFill", video_);
  fill->SetLocalPosition({-kProgressSize.x / 2, kProgressY, 0});
  const float cap = kProgressSize.y;
  layout::Box("Start", fill, {cap / 2, 0, 0}, {cap, cap}, kGold, OverlayShapes::Circle(cap));
  progressBar_ = layout::Box("Bar", fill, {cap / 2, 0, 0}, {0, cap}, kGold)->gameObject();
  progressEnd_ = layout::Box("End", fill, {cap / 2, 0, 0}, {cap, cap}, kGold, OverlayShapes::Circle(cap))->gameObject();
  hint_ = layout::Label("Hint", video_, kHintAt, {680, 50}, "", 26, kMuted, false);

  closeBackground_ = layout::Box("Close", video_, kCloseAt, {kCloseDiameter, kCloseDiameter}, kSoftWhite,
                                 OverlayShapes::Circle(kCloseDiameter));
  close_ = closeBackground_->gameObject();
  closeBackground_->SetRaycastTarget(true);
  auto* button = close_->AddComponent<engine::Button>();
  button->onClick.AddListener([this] { Close(); });
  layout::Shortcut(close_, SDLK_ESCAPE);
  const Vec2 stroke{38, 6};
  for (size_t i = 0; i < closeCross_.size(); ++i) {
    closeCross_[i] = layout::Box("Cross" + std::to_string(i), close_, {}, stroke, Color::White(),
                                 OverlayShapes::RoundedRect(stroke, stroke.y / 2));
    closeCross_[i]->gameObject()->SetLocalRotation(i == 0 ? 45.f : -45.f);
  }
  video_->SetActive(false);
}

float RewardedVideoLayer::elapsed() const { return engine::Time::realtimeSinceStartup() - startedAt_; }

// Calling this during a video restarts it without raising onEnded or onClosed.
void RewardedVideoLayer::Play(int videoNumber) {
  if (!video_) Build();
  slides_.clear();
  for (int k = 0; k < kSlides; ++k) {
    // Video 0 shows levels 1 to 4, video 24 shows 97 to 100 and video 25 starts again at 1. The
    // number must not be negative, or the remainder would give levels below 1.
    const int level = (videoNumber * kSlides + k) % kLevelPictures + 1;
    const auto picture = engine::Resources::LoadPicture("level/level" + std::to_string(level));
    slides_.push_back(picture ? Slide{engine::Sprite::Full(picture), Color::White()}
                              : Slide{engine::Sprite(), kSlideColours[k % std::size(kSlideColours)]});
  }
  playing_ = true;
  ended_ = false;
  startedAt_ = engine::Time::realtimeSinceStartup();
  video_->SetActive(true);
  // Sets the first frame at once, fully transparent and counting from 5, so nothing of the
  // previous show's last state can appear before the next Update.
  Animate(0);
}

void RewardedVideoLayer::Close() {
  // The button is hidden until this time too, but the check also covers direct calls. A second
  // call after closing does nothing.
  if (!playing_ || elapsed() < kClosableAfterSeconds) return;
  // A close in the frame the video reached its end still counts it as watched.
  if (!ended_ && elapsed() >= kVideoSeconds) ReportEnded();
  // The state is settled before the callback runs, so a video that a handler starts with Play is
  // not hidden again on return.
  playing_ = false;
  video_->SetActive(false);
  if (onClosed) onClosed();
}

// Shifts the start by the length of the absence: started at 10, paused at 13 and resumed at 20,
// the video gets a start of 17 and goes on from 3 seconds.
void RewardedVideoLayer::OnApplicationPause(bool paused) {
  const float now = engine::Time::realtimeSinceStartup();
  if (paused)
    pausedAt_ = now;
  else
    startedAt_ += now - pausedAt_;
}

void RewardedVideoLayer::ReportEnded() {
  // Set before the callback, so a handler that calls Close does not report the end a second time.
  ended_ = true;
  if (onEnded) onEnded();
}

void RewardedVideoLayer::Update() {
  if (onUpdate) onUpdate();
  if (!playing_) return;
  const float t = elapsed();
  if (!ended_ && t >= kVideoSeconds) ReportEnded();
  Animate(t);
}

void RewardedVideoLayer::ShowSlide(engine::Image* image, int index, float alpha, float scale) {
  const Slide& slide = slides_[static_cast<size_t>(index)];
  // Swaps the sprite when the texture differs, not at each frame. Slides with missing pictures
  // share an empty texture and differ by tint, which is why the colour is set regardless.
  if (image->sprite().texture() != slide.picture.texture()) image->SetSprite(slide.picture);
  image->SetColor(WithAlpha(slide.tint, alpha));
  image->gameObject()->SetLocalScale(scale);
}

void RewardedVideoLayer::Animate(float t) {
  fade_->SetAlpha(std::clamp(t / kFadeInSeconds, 0.f, 1.f));

  // Slideshow: each slide for an equal share of the video, the next one fading in over its end.
  const float share = kVideoSeconds / kSlides;
  // Each share is 5 / 4 = 1.25 s. The clamp keeps the last slide up after the end, when 5.6 / 1.25
  // would give index 4.
  const int current = std::clamp(static_cast<int>(t / share), 0, kSlides - 1);
  const float into = std::clamp((t - static_cast<float>(current) * share) / share, 0.f, 1.f);
  ShowSlide(slideImages_[0], current, 1, kZoomFrom + (1 - kZoomFrom) * into);
  // Zero or less until the last 0.4 s of the current share: the second slide starts to appear at
  // 0.85 s and is half opaque at 1.05 s.
  const float crossFade = (t - static_cast<float>(current + 1) * share + kCrossFadeSeconds) / kCrossFadeSeconds;
  // The incoming slide waits at the starting zoom, the same scale it has on becoming current, so
  // the handover shows no jump.
  if (current + 1 < kSlides && crossFade > 0)
    ShowSlide(slideImages_[1], current + 1, std::min(crossFade, 1.f), kZoomFrom);
  else
    slideImages_[1]->SetAlpha(0);
  for (int i = 0; i < kSlides; ++i) dots_[static_cast<size_t>(i)]->SetColor(i == current ? kGold : kSoftWhite);

  // Progress bar, growing from its left end: the end cap moves and the bar between the caps follows.
  const float cap = kProgressSize.y;
  // The cap's width is taken off so that the end cap stops inside the track. Halfway through, span
  // is 302 and the cap sits at 8 + 302 = 310, the middle of the track.
  const float span = (kProgressSize.x - cap) * std::clamp(t / kVideoSeconds, 0.f, 1.f);
  progressBar_->SetSize({span, cap});
  progressBar_->SetLocalPosition({cap / 2 + span / 2, 0, 0});
  progressEnd_->SetLocalPosition({cap / 2 + span, 0, 0});

  const bool closable = t >= kClosableAfterSeconds;
  close_->SetActive(closable);
  if (ended_) {
    countdown_->SetText("Reward earned");
    countdown_->SetColor(kGold);
    hint_->SetText("Close the video to collect your reward");
    hint_->SetColor(kGold);
    closeBackground_->SetColor(kGold);
    for (engine::Image* bar : closeCross_) bar->SetColor(kInk);
    // A gentle pulse draws the eye to the button that collects the reward.
    close_->SetLocalScale(1 + 0.06f * std::sin(2 * std::numbers::pi_v<float> * 1.5f * (t - kVideoSeconds)));
  } else {
    // Rounded up, so the count opens at 5 and stays at 1 through the final second; at t = 4.2 the
    // remaining 0.8 reads as 1.
    countdown_->SetText("Reward in " + std::to_string(static_cast<int>(std::ceil(kVideoSeconds - t))) + " s");
    countdown_->SetColor(Color::White());
    hint_->SetText(closable ? "Closing now gives no reward" : "");
    hint_->SetColor(kMuted);
    closeBackground_->SetColor(kSoftWhite);
    for (engine::Image* bar : closeCross_) bar->SetColor(Color::White());
    // Undoes the pulse an earlier show may have left, since the button is reused.
    close_->SetLocalScale(1);
  }
}

}  // namespace game
