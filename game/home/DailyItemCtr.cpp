#include "game/home/DailyItemCtr.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/ui/Text.h"
#include "game/app/AppUtil.h"

namespace game {

// A panel shown from another component's Update gives its tiles their first Update a frame later;
// this keeps the tile right on its first frame too.
void DailyItemCtr::OnEnable() { ShowClaimed(); }

void DailyItemCtr::Update() { ShowClaimed(); }

void DailyItemCtr::ShowClaimed() {
  const bool claimed = dayNum < engine::Prefs::GetInt(AppUtil::DailyDays, 0);
  if (trueIcon) trueIcon->SetActive(claimed);
  const engine::Color colour = claimed ? signedColor : unSignedColor;
  if (tvName) tvName->SetColor(colour);
  if (tvGold) tvGold->SetColor(colour);
}

}  // namespace game
