/*
 * Shows the state of the UserPictures singleton on one tile and starts a level with its pictures.
 * Start rescans the folder and sets off a watch that renews itself, while Update redraws the tile
 * from the singleton each frame, so no picture state is kept here. A click hands the list and a
 * lookup function to GameHelper before the game scene loads.
 */
#include "game/home/MyPicturesItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/app/AudioUtil.h"
#include "game/app/SceneNames.h"
#include "game/core/GameHelper.h"
#include "game/home/UserPictures.h"
#include "game/services/ShareToast.h"

namespace game {

// An unreadable folder outranks work in progress, so that message shows even while busy.
std::string MyPicturesItem::EmptyHint(bool folderUnreadable, bool busy) {
  if (folderUnreadable) return "The pictures folder cannot be read";
  if (busy) return "Preparing your pictures…";
  return "Drop PNG or JPEG pictures on the window";
}

// Update hides the strip when this is empty, so 0 shows nothing, while 3 gives "3 have look-alike
// cells".
std::string MyPicturesItem::Note(int hardToTell) {
  if (hardToTell <= 0) return "";
  return hardToTell == 1 ? "1 picture has look-alike cells" : std::to_string(hardToTell) + " have look-alike cells";
}

void MyPicturesItem::Start() {
  UserPictures::Instance().Rescan();
  WatchFolder();
}

void MyPicturesItem::WatchFolder() {
  // Pictures copied in or deleted while the home screen shows join or leave the pack.
  UserPictures::Instance().RescanIfChanged();
  // Each call books the next, 2 seconds on; without this line the watch would end after one look.
  Invoke(std::string(kWatchCall), kWatchSeconds, [this] { WatchFolder(); });
}

void MyPicturesItem::Update() {
  const UserPictures& pictures = UserPictures::Instance();
  const bool empty = pictures.pictures().empty();
  const size_t count = pictures.pictures().size();
  if (engine::Text* number = tvNum.get()) number->SetText(std::to_string(count));
  if (engine::Text* word = tvPictures.get()) word->SetText(count == 1 ? "picture" : "pictures");
  if (engine::Image* cover = imgFont.get()) cover->SetSprite(pictures.cover());
  if (engine::GameObject* hint = emptyHint.get()) hint->SetActive(empty);
  if (engine::Text* hint = tvEmptyHint.get()) hint->SetText(EmptyHint(pictures.folderUnreadable(), pictures.busy()));
  const std::string noteText = Note(pictures.hardToTellCount());
  if (engine::GameObject* strip = note.get()) strip->SetActive(!empty && !noteText.empty());
  if (engine::Text* text = tvNote.get()) text->SetText(noteText);
}

void MyPicturesItem::OnClickPlayItem() {
  AudioUtil::Instance().PlayBtnClickAudio();
  const UserPictures& pictures = UserPictures::Instance();
  if (pictures.pictures().empty()) {
    ShareToast::Show(pictures.busy() ? "Your pictures are still being prepared"
                                     : "Drop pictures on the window to add them");
    return;
  }
  GameHelper::Instance().imgs = pictures.pictures();
  // Captures nothing and asks the singleton when called, so it does not depend on this tile still
  // existing after the scene change.
  GameHelper::Instance().readyPicture = [](const std::string& picture) {
    return UserPictures::Instance().ReadyCopy(picture);
  };
  GameHelper::Instance().packName = std::string(kItemName);
  engine::Scenes::Load(std::string(kGameScene));
}

}  // namespace game
