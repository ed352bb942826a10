/*
 * Shows one short message in a pill that fades in, holds and fades out. Show reuses the toast that
 * is up, or creates one and calls Build; Restart then fits the pill to the text and resets the
 * clock. From there Update derives opacity and height from the elapsed time and destroys the
 * object when that time is over.
 */
#include "game/services/ShareToast.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/SortingLayer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/services/OverlayShapes.h"

namespace game {
namespace {
// Low on the screen, under the buttons of the panels (the level-complete panel's end at -563).
constexpr float kY = -622;
constexpr float kRise = 16;  // it drifts up into place as it fades in
constexpr float kHeight = 72;
constexpr float kPadding = 36;
constexpr float kMinWidth = 200;
constexpr float kFontSize = 28;
constexpr engine::Color kBackground = engine::Color::Hex(0x1f2633, 0.92f);
}  // namespace

void ShareToast::Show(std::string message) {
  ShareToast* toast = engine::Engine::Get().world().FindObjectOfType<ShareToast>();
  if (!toast) {
    engine::GameObject* root = engine::GameObject::Create(std::string(kName));
    root->DontDestroyOnLoad();
    root->AddComponent<engine::SortingLayer>()->layer = kSortingLayer;
    toast = root->AddComponent<ShareToast>();
    toast->Build();
  }
  toast->Restart(std::move(message));
}

void ShareToast::Build() {
  fade_ = gameObject()->AddComponent<engine::CanvasGroup>();
  fade_->SetBlocksRaycasts(false);
  pill_ = engine::GameObject::Create("Pill", gameObject());
  auto* background = pill_->AddComponent<engine::Image>();
  background->SetColor(kBackground);
  background->SetRaycastTarget(false);
  engine::GameObject* label = engine::GameObject::Create("Text", pill_);
  text_ = label->AddComponent<engine::Text>();
  text_->SetFontSize(kFontSize);
  text_->SetAlignment(engine::TextAlign::Center);
  text_->SetVerticalAlignment(engine::TextVerticalAlign::Middle);
  text_->SetWrap(false);
  text_->SetRaycastTarget(false);
}

const std::string& ShareToast::message() const { return text_->text(); }

void ShareToast::Restart(std::string message) {
  text_->SetText(std::move(message));
  // Measured after the text is set. A text 300 wide gives a pill of 372, while one of 100 would
  // give 172 and is raised to 200.
  const float width = std::max(kMinWidth, text_->preferredWidth() + 2 * kPadding);
  pill_->SetSize({width, kHeight});
  text_->gameObject()->SetSize({width, kHeight});
  // Redrawn for each message, since stretching an old sprite to a new width would distort its
  // round ends.
  pill_->GetComponent<engine::Image>()->SetSprite(OverlayShapes::RoundedRect({width, kHeight}, kHeight / 2));
  shownAt_ = engine::Time::realtimeSinceStartup();
  // Applies the transparent first state at once, without waiting for the next frame's Update.
  Update();
}

void ShareToast::Update() {
  const float t = engine::Time::realtimeSinceStartup() - shownAt_;
  const float fadeOutFrom = kFadeInSeconds + kHoldSeconds;
  // The toast lives 0.18 + 1.6 + 0.35 = 2.13 s from its last Restart.
  if (t >= fadeOutFrom + kFadeOutSeconds) {
    engine::GameObject::Destroy(gameObject());
    return;
  }
  const float in = std::clamp(t / kFadeInSeconds, 0.f, 1.f);
  const float out = std::clamp((t - fadeOutFrom) / kFadeOutSeconds, 0.f, 1.f);
  fade_->SetAlpha(in * (1 - out));
  // Slows the rise towards its end: halfway through the fade-in ease is 0.75, so y is -626 on the
  // way from -638 to -622.
  const float ease = 1 - (1 - in) * (1 - in);
  gameObject()->SetLocalPosition({0, kY - kRise * (1 - ease), 0});
}

}  // namespace game
