/*
 * Redraws the slot every frame from sName and sHead, so whoever fills or clears them needs no
 * further call.
 */
#include "game/versus/ItemSearchHead.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/PolygonImage.h"
#include "engine/ui/Text.h"
#include "game/versus/HeadPicture.h"

namespace game {

void ItemSearchHead::Update() {
  if (tvName) tvName->SetText(sName.empty() ? std::string(kSearchingName) : sName);
  const bool found = !sHead.empty();
  if (imgHead) {
    imgHead->gameObject()->SetActive(found);
    // shownHead_ changes only once a picture has arrived; until then each frame asks again,
    // afterwards the lookup is skipped.
    if (found && sHead != shownHead_) {
      if (engine::Sprite head = HeadPicture(sHead)) {
        imgHead->SetSprite(head);
        shownHead_ = sHead;
      }
    }
  }
  if (imgLoad) {
    imgLoad->SetActive(!found);
    if (!found)
      imgLoad->SetLocalRotation(imgLoad->localRotation() + kSpinnerDegreesPerSecond * engine::Time::deltaTime());
  }
}

}  // namespace game
