#include "game/home/RateCtr.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/platform/Platform.h"
#include "engine/tween/Shortcuts.h"
#include "game/app/AppUtil.h"
#include "game/app/AudioUtil.h"
#include "game/app/MotionFades.h"
#include "game/services/GoogleHelper.h"

namespace game {

namespace {
// The slide in: past the centre, back and forth, settling at 0 (x, seconds).
struct SlideStep {
  float x;
  float seconds;
};
constexpr SlideStep kSlideIn[] = {{40, 0.5f}, {-40, 0.2f}, {20, 0.1f}, {-20, 0.1f}, {0, 0.1f}};
}  // namespace

void RateCtr::OnEnable() {
  hiding_ = false;
  SlideIn();
}

// Hidden from outside (or after the slide out): nothing may go on moving the hidden content.
void RateCtr::OnDisable() {
  if (panelContent) engine::tween::Kill(panelContent.get());
}

// Every showing comes in from the left, where hiding leaves the content.
void RateCtr::SlideIn() {
  engine::GameObject* content = panelContent.get();
  if (!content) return;
  engine::tween::Kill(content);
  engine::Vec3 at = content->localPosition();
  if (AppUtil::ReduceMotion()) {
    at.x = 0;
    content->SetLocalPosition(at);
    motion::FadeIn(content);
    return;
  }
  motion::Opaque(content);
  at.x = kHiddenX;
  content->SetLocalPosition(at);
  engine::Sequence slide = engine::tween::Sequence();
  for (const SlideStep& step : kSlideIn)
    slide.Append(engine::tween::LocalMoveXTo(content, step.x, step.seconds).SetEase(engine::Ease::Linear));
  slide.SetTarget(content);
}

void RateCtr::Hide() {
  // Restarting the slide at each press would keep a fast double tap (or the autoplayer) from
  // ever finishing it.
  if (hiding_) return;
  hiding_ = true;
  engine::GameObject* content = panelContent.get();
  if (!content) {
    gameObject()->SetActive(false);
    return;
  }
  engine::tween::Kill(content);
  // The tween dies with the content, which lives and dies with this panel.
  engine::Tween away =
      AppUtil::ReduceMotion() ? motion::FadeOut(content) : engine::tween::LocalMoveXTo(content, kHiddenX, kHideSeconds);
  away.OnComplete([this] { gameObject()->SetActive(false); });
}

void RateCtr::OnRateClick() {
  AudioUtil::Instance().PlayBtnClickAudio();
  engine::Prefs::SetInt(AppUtil::Rate, 1);
  // A store page that cannot be opened changes nothing: the mark and the report stand.
  engine::Platform::OpenURL(AppUtil::StorePageAddress());
  GoogleHelper::Instance().RateEvent();
}

void RateCtr::OnLaterClick() {
  AudioUtil::Instance().PlayBtnClickAudio();
  Hide();
}

void RateCtr::OnCloseClick() {
  AudioUtil::Instance().PlayBtnClickAudio();
  Hide();
}

}  // namespace game
