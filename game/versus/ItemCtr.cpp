/*
 * Copies one participant's record into the widgets of a result row, passing over those the layout
 * left unset.
 */
#include "game/versus/ItemCtr.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/PolygonImage.h"
#include "engine/ui/Text.h"
#include "game/app/AppUtil.h"
#include "game/versus/HeadPicture.h"
#include "game/versus/PlayerData.h"

namespace game {

void ItemCtr::ConfigPlayerData(const PlayerData& player, int bonos) {
  if (tvName) tvName->SetText(player.name);
  // Finished rounds count in full: if ROBOT_FRAGMENT were 9, level 2 with step 4 would show 4 + 9
  // = 13.
  if (tvFragment) tvFragment->SetText(std::to_string(player.step + (player.level - 1) * AppUtil::ROBOT_FRAGMENT));
  if (ivHeader) {
    ivHeader->SetSprite(HeadPicture(player.icon));
    ivHeader->SetColor(HeadTint(player.takenOver));
  }
  if (ivRobot) ivRobot->gameObject()->SetActive(player.takenOver);
  if (tvBonus) tvBonus->SetText(std::to_string(bonos));
  if (tvFirst) tvFirst->SetText(std::to_string(player.first));
  // Nothing here restores the ordinary background afterwards.
  if (player.type == AppUtil::PLAYER && background) {
    background->SetSprite(p_chooiced);
    background->SetColor(engine::Color::White());
  }
}

}  // namespace game
