// Responsible for the "My pictures" pack: the player's own PNG and JPEG files in the data folder's
// pictures/ folder and the files dropped on the window. A start reads only the folder's listing
// and the index of what was learnt before; a picture is prepared on the worker when the tile is
// about to show it or a level to play it (a few ahead), the one cover on screen is made from its
// prepared copy, and what was skipped and why is said once.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"
#include "game/app/SceneSingleton.h"
#include "game/home/PictureWorker.h"

namespace game {

class UserPictures final : public SceneSingleton<UserPictures> {
 public:
  static constexpr std::string_view kFolderName = "pictures";
  // Pictures prepared in the background beyond the one shown and the one played next: a small
  // folder is checked whole, a photo library only as it is played.
  static constexpr int kPreparedAhead = 64;

  // The data folder's pictures/ folder; empty when the engine has no data folder.
  static std::filesystem::path Folder();

  // Looks through the folder again on the worker: new and changed files join the pack, files gone
  // leave it. The pack stays as it was until the look is done.
  void Rescan();
  // Rescan when files were added to the folder or removed since the last look.
  void RescanIfChanged();
  // A file from elsewhere, copied into the folder and added, or refused with a message.
  void Add(const std::filesystem::path& file);
  // The prepared copy of a picture of the pack (its path in the folder), prepared now when it
  // has not been yet; empty when it is refused.
  std::string ReadyCopy(const std::string& picture);

  // The pack's pictures (their files in the folder), in file name order.
  const std::vector<std::string>& pictures() const { return pictures_; }
  // The first picture's cover; no texture while it is being made or the pack is empty.
  engine::Sprite cover() const;
  int hardToTellCount() const { return hardToTell_; }
  bool folderUnreadable() const { return folderUnreadable_; }
  // Whether pictures are still being looked at or prepared.
  bool busy() const;

 protected:
  void AwakeInstance() override;
  void Update() override;

 private:
  void Take(PictureWorker::Batch batch);
  void TakeScan(PictureWorker::Batch& batch);
  void Refresh();
  // Posts the preparation of what is shown or played next, and a few more.
  void PrepareAhead();
  void Prepare(const std::string& name, bool first);
  void SaveIndexWhenChanged();
  // One line for what was refused, or for a dropped file taken.
  static void Tell(const std::vector<UserPicturePrep::Prepared>& looked, bool dropped);
  static std::int64_t FolderTime(const std::filesystem::path& folder);
  // Runs on the worker.
  static PictureWorker::Batch Scan(const std::filesystem::path& folder);

  std::unique_ptr<PictureWorker> worker_;
  std::map<std::string, UserPicturePrep::Prepared> entries_;  // by file name: taken and refused alike
  std::vector<std::string> pictures_;
  std::set<std::string> preparing_;                // posted to the worker
  std::vector<UserPicturePrep::Prepared> unsaid_;  // refused by the preparations under way
  int hardToTell_ = 0;
  std::string coverName_;  // whose cover cover_ is, or is being made
  std::shared_ptr<engine::Texture> cover_;
  bool folderUnreadable_ = false;
  bool scanning_ = false;
  bool rescanWanted_ = false;
  bool indexChanged_ = false;
  bool saving_ = false;
  std::int64_t scannedFolderTime_ = 0;
};

}  // namespace game
