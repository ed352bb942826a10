/*
 * Mirrors a pack's stored unlock flag onto its tile each frame and reads it afresh in both click
 * handlers, so neither buying nor playing rests on a stale isLock. Buying only writes the
 * preferences, and the tile changes its look on the next Update. Playing fills GameHelper before
 * it loads the game scene.
 */
#include "game/home/ImgItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/app/AppUtil.h"
#include "game/app/AudioUtil.h"
#include "game/app/SceneNames.h"
#include "game/core/GameHelper.h"

namespace game {
namespace {

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.get()) o->SetActive(shown);
}

}  // namespace

// An absent key reads as 0, so a pack that was never bought is locked.
bool ImgItem::ReadLock() const { return engine::Prefs::GetInt(itemName, 0) == 0; }

void ImgItem::Update() {
  isLock = ReadLock();
  if (engine::Text* name = tvName.get()) name->SetText(itemName);
  if (engine::Text* count = tvNum.get()) count->SetText(std::to_string(imgs.size()));
  if (engine::Text* price = tvGold.get()) price->SetText(std::to_string(gold));
  if (engine::Image* cover = imgFont.get()) cover->SetSprite(itemFont);
  SetShown(btUnLock, isLock);
  SetShown(imgLock, isLock);
  SetShown(imgUnLock, !isLock);
}

void ImgItem::OnClickUnLock() {
  AudioUtil::Instance().PlayBtnClickAudio();
  isLock = ReadLock();
  const int balance = engine::Prefs::GetInt(AppUtil::GOLD, 0);
  // A balance equal to the price is enough: 100 gold buys a pack priced at 100 and leaves 0.
  if (isLock && balance >= gold) {
    engine::Prefs::SetInt(AppUtil::GOLD, balance - gold);
    engine::Prefs::SetInt(itemName, 1);
    return;
  }
  if (engine::GameObject* shop = addGoldPanle.get()) shop->SetActive(true);
}

void ImgItem::OnClickPlayItem() {
  AudioUtil::Instance().PlayBtnClickAudio();
  isLock = ReadLock();
  if (isLock) return;
  GameHelper::Instance().imgs = imgs;
  GameHelper::Instance().packName = itemName;
  engine::Scenes::Load(std::string(kGameScene));
}

}  // namespace game
