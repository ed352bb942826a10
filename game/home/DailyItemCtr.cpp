#include "game/home/DailyItemCtr.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/ui/Text.h"
#include "game/app/AppUtil.h"
#include "game/home/DailyCtr.h"

namespace game {

// A panel shown from another component's Update gives its tiles their first Update a frame later;
// this keeps the tile right on its first frame too.
void DailyItemCtr::OnEnable() { ShowClaimed(); }

void DailyItemCtr::Update() { ShowClaimed(); }

void DailyItemCtr::ShowClaimed() {
  const bool claimed = dayNum < DailyCtr::ClaimedTiles();
  if (trueIcon) trueIcon->SetActive(claimed);
  const engine::Color colour = claimed ? signedColor : unSignedColor;
  if (tvName) tvName->SetColor(colour);
  if (tvGold) tvGold->SetColor(colour);
  // Today's tile stands out, larger and captioned so, claimed or not.
  const bool today = dayNum == DailyCtr::TodaysTile();
  gameObject()->SetLocalScale(today ? kTodayScale : 1);
  if (!tvName) return;
  if (!captionKept_) {
    caption_ = tvName->text();
    captionKept_ = true;
  }
  tvName->SetText(today ? std::string(kTodayCaption) : caption_);
}

}  // namespace game
