/*
 * Compares its own head with the stored choice every frame, so pressing one item moves the mark
 * without the items knowing each other.
 */
#include "game/versus/ItemSelectHead.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/ui/PolygonImage.h"
#include "game/app/AppUtil.h"
#include "game/app/AudioUtil.h"
#include "game/versus/HeadPicture.h"

namespace game {

void ItemSelectHead::Update() {
  if (imgHead && !headShown_) {
    // An empty sprite leaves headShown_ false, and the next frame asks again.
    if (engine::Sprite head = HeadPicture(headImgName)) {
      imgHead->SetSprite(head);
      headShown_ = true;
    }
  }
  if (!imgTrue) return;
  const bool chosen = engine::Prefs::GetString(AppUtil::UserHead, "") == headImgName;
  if (imgTrue->activeSelf() != chosen) imgTrue->SetActive(chosen);
}

void ItemSelectHead::OnClickHead() {
  AudioUtil::Instance().PlayBtnClickAudio();
  engine::Prefs::SetString(AppUtil::UserHead, headImgName);
}

}  // namespace game
