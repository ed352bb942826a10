/*
 * Copies one participant's record from the shared standings onto its row's images and text.
 * setupWithType picks the participant, and RefreshUI then looks that record up afresh on each
 * call, so a record that the standings replace is picked up without any notice.
 */
#include "game/versus/PlayerCtr.h"

#include <algorithm>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/PolygonImage.h"
#include "engine/ui/Text.h"
#include "game/app/AppUtil.h"
#include "game/versus/GameCountCtr.h"
#include "game/versus/HeadPicture.h"

namespace game {

namespace {

void Show(engine::Image* image, const engine::Sprite& sprite) {
  if (image) image->SetSprite(sprite);
}

}  // namespace

void PlayerCtr::setupWithType(int participantType) { type = participantType; }

void PlayerCtr::RefreshUI() {
  const GameCountCtr& standings = GameCountCtr::Instance();
  // Set before the record is looked up, so the crown is right even when this type has no record
  // and the rest of the row stays as it was.
  if (ivKing) ivKing->gameObject()->SetActive(standings.selfIsBest(type));
  const std::shared_ptr<PlayerData> record = standings.FindPlayerWithType(type);
  if (!record) return;
  if (tvName) tvName->SetText(record->name);
  if (ivHeader && record->icon != shownIcon_) {
    shownIcon_ = record->icon;
    ivHeader->SetSprite(HeadPicture(record->icon));
  }
  // Set on every refresh, because a robot can take a seat over while its icon stays the same.
  if (ivHeader) ivHeader->SetColor(HeadTint(record->takenOver));
  if (ivRobot) ivRobot->gameObject()->SetActive(record->takenOver);
  // The marks count rounds entered, not won: level 1 checks the first, level 2 both.
  Show(ivCPOne.get(), record->level > 0 ? cpChecked : cpNormal);
  Show(ivCPTwo.get(), record->level > 1 ? cpChecked : cpNormal);
  // Capped at the number of marks; a step of 3 lights indexes 0, 1 and 2.
  const int reached = std::min(record->step, static_cast<int>(ivStep.size()));
  const engine::Sprite& done = type == AppUtil::PLAYER ? stepGreen : stepYellow;
  for (size_t k = 0; k < ivStep.size(); ++k) Show(ivStep[k].get(), static_cast<int>(k) < reached ? done : stepNormal);
}

}  // namespace game
