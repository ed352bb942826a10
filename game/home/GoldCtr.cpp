#include "game/home/GoldCtr.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "game/app/AppUtil.h"
#include "game/app/AudioUtil.h"
#include "game/services/AdManager.h"

namespace game {

using engine::GameObject;

namespace {

// Fades the icon with everything under it when it has a group, else its own picture; an empty
// tween when it has neither.
engine::Tween Fade(GameObject* icon, float alpha, float seconds) {
  if (auto* group = icon->GetComponent<engine::CanvasGroup>()) return engine::tween::FadeTo(group, alpha, seconds);
  if (auto* graphic = icon->GetComponent<engine::Graphic>()) return engine::tween::FadeTo(graphic, alpha, seconds);
  return {};
}

}  // namespace

void GoldCtr::Start() {
  AdManager::Instance().AddRAD(std::string(AdManager::addGold), [] {});
}

void GoldCtr::OnVideoAddClick() {
  AudioUtil::Instance().PlayBtnClickAudio();
  AdManager::Instance().ShowRAD(
      std::string(AdManager::addGold), AdManager::Action(this, [this] { GoldAnimation(Gold_10.get(), kVideoOffer); }),
      [] {}, [] {});
}

void GoldCtr::OnCloseClick() {
  AudioUtil::Instance().PlayBtnClickAudio();
  gameObject()->SetActive(false);
}

// The tweens only draw the flight. The payment is a delayed call of this component: a hidden
// panel keeps its delayed calls, a cancel of every tween (the tutorial does one) cannot reach it,
// and whatever is still due when the panel is torn down is paid then.
void GoldCtr::GoldAnimation(GameObject* icon, int type) {
  if (!icon || !GoldTarget) return;
  // With reduced motion the gold only fades where it stands, and lands as soon as it has gone.
  const bool reduced = AppUtil::ReduceMotion();
  engine::Sequence flight = engine::tween::Sequence();
  if (!reduced)
    flight.Append(engine::tween::MoveTo(icon, GoldTarget->position(), kFlySeconds))
        .Join(engine::tween::ScaleTo(icon, kFlyScale, kFlySeconds));
  flight.SetTarget(icon);
  if (engine::Tween fade = Fade(icon, 0, kFadeSeconds)) flight.Append(fade);
  ++unpaidFlights;
  Invoke("GoldLanded", reduced ? kFadeSeconds : kFlySeconds + kFadeSeconds,
         [this, landing = engine::Ref<GameObject>(icon), type] { Land(landing.get(), type); });
}

void GoldCtr::Land(GameObject* icon, int type) {
  --unpaidFlights;
  if (icon) {
    engine::tween::ScaleTo(icon, 1, kFadeSeconds);
    if (type == kVideoOffer && Origin_Gold_10) icon->SetPosition(Origin_Gold_10->position());
  }
  AppUtil::SaveAddGold(AppUtil::ShopVideoGold);
  AudioUtil::Instance().GetGold();
  if (icon) Fade(icon, 1, kFadeSeconds);
}

void GoldCtr::OnDestroy() {
  if (unpaidFlights > 0) AppUtil::SaveAddGold(unpaidFlights * AppUtil::ShopVideoGold);
  unpaidFlights = 0;
}

}  // namespace game
