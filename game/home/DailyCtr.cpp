#include "game/home/DailyCtr.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/app/AppUtil.h"
#include "game/app/AudioUtil.h"
#include "game/app/MotionFades.h"
#include "game/home/DailyItemCtr.h"
#include "game/services/AdManager.h"

namespace game {

using engine::GameObject;

namespace {

// The slide-in: overshoot right, then left, and settle, each step starting when the last ends.
struct SlideStep {
  float x, seconds;
};
constexpr SlideStep kSlideIn[] = {{40, 0.5f}, {-40, 0.2f}, {20, 0.1f}, {-20, 0.1f}, {0, 0.1f}};

bool ClaimedOn(const std::string& date) { return engine::Prefs::GetString(AppUtil::DailyDate) == date; }

// A drawn copy of an icon beside it: same parent, world position, size and look.
GameObject* CopyIcon(const GameObject* icon) {
  GameObject* copy = GameObject::Create(icon->name(), icon->parent());
  copy->SetSize(icon->size());
  copy->SetLocalScale(icon->localScale());
  copy->SetLocalRotation(icon->localRotation());
  copy->SetPosition(icon->position());
  if (const auto* image = icon->GetComponent<engine::Image>()) {
    auto* drawn = copy->AddComponent<engine::Image>();
    drawn->SetSprite(image->sprite());
    drawn->SetColor(image->color());
    drawn->preserveAspect = image->preserveAspect;
    drawn->SetRaycastTarget(false);
  }
  return copy;
}

}  // namespace

void DailyCtr::Start() {
  const std::string yesterday = AppUtil::Yesterday();
  const std::string today = AppUtil::Today();
  if (!ClaimedOn(yesterday) && !ClaimedOn(today)) engine::Prefs::SetInt(AppUtil::DailyDays, 0);
  if (btDouble) btDouble->SetInteractable(false);
  AdManager::Instance().AddRAD(std::string(AdManager::signdouble), AdManager::Action(this, [this] { EnableDouble(); }));
}

void DailyCtr::OnEnable() {
  if (!panelContent) return;
  engine::tween::Kill(panelContent.get());  // a slide-out still running from the last hide
  if (AppUtil::ReduceMotion()) {
    panelContent->SetLocalPosition({0, panelContent->localPosition().y, panelContent->localPosition().z});
    motion::FadeIn(panelContent.get());
    return;
  }
  motion::Opaque(panelContent.get());
  engine::Sequence slide = engine::tween::Sequence();
  for (const SlideStep& step : kSlideIn) slide.Append(engine::tween::LocalMoveXTo(panelContent.get(), step.x, step.seconds));
  slide.SetTarget(panelContent.get());
}

// The panel no longer draws once hidden, so this slide is never seen: it only parks the content
// off screen, for the next showing to slide in from there.
void DailyCtr::OnDisable() {
  if (!panelContent || panelContent->isDestroyed()) return;
  engine::tween::Kill(panelContent.get());
  engine::tween::LocalMoveXTo(panelContent.get(), kHiddenX, kHideSeconds);
}

void DailyCtr::OnClickClaim() {
  AudioUtil::Instance().PlayBtnClickAudio();
  Claim(AppUtil::Today(), 1);
}

void DailyCtr::OnClickDoubleClaim() {
  AudioUtil::Instance().PlayBtnClickAudio();
  // Held from the press: a video watched across midnight still pays the day it was asked for.
  const std::string today = AppUtil::Today();
  if (ClaimedOn(today)) return;
  AdManager::Instance().ShowRAD(
      std::string(AdManager::signdouble),
      AdManager::Action(this, [this, today] { Claim(today, AppUtil::DailyVideoMultiplier); }), [] {},
      AdManager::Action(this, [this] { EnableDouble(); }));
}

void DailyCtr::OnClickClose() {
  AudioUtil::Instance().PlayBtnClickAudio();
  gameObject()->SetActive(false);
}

// The doubled claim arrives a while after its press; by then a plain claim may have paid the day.
void DailyCtr::Claim(const std::string& date, int multiplier) {
  if (ClaimedOn(date)) return;
  // A hand-edited negative streak counts as none rather than paying less than the first day.
  const int dayIndex = std::clamp(engine::Prefs::GetInt(AppUtil::DailyDays, 0), 0, AppUtil::DailyLastGrowingDay);
  engine::Prefs::SetInt(AppUtil::DailyDays, dayIndex + 1);
  engine::Prefs::SetString(AppUtil::DailyDate, date);
  AppUtil::SaveAddGold(multiplier * DayGold(dayIndex));
  GoldFlight(dayIndex);
}

void DailyCtr::GoldFlight(int dayIndex) {
  if (dayIndex >= static_cast<int>(dailyItems.size())) return;
  const DailyItemCtr* tile = dailyItems[static_cast<size_t>(dayIndex)].get();
  if (!tile || !tile->goldIcon || !toGold) return;
  // The tiles never overlap, so bringing this one to the front only lets its coin fly over the others.
  tile->gameObject()->SetAsLastSibling();
  GameObject* coin = CopyIcon(tile->goldIcon.get());
  AudioUtil::Instance().GetGold();
  const auto landed = [coin = engine::Ref<GameObject>(coin)] {
    if (coin) GameObject::Destroy(coin.get());
  };
  if (AppUtil::ReduceMotion()) {
    motion::FadeOut(coin).OnComplete(landed);
    return;
  }
  engine::tween::ScaleTo(coin, {kFlightScale, kFlightScale, 1}, kFlightSeconds);
  engine::tween::MoveTo(coin, toGold->position(), kFlightSeconds).OnComplete(landed);
}

void DailyCtr::EnableDouble() {
  if (btDouble) btDouble->SetInteractable(true);
}

}  // namespace game
