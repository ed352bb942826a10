// Responsible for the "My pictures" pack: the player's own PNG and JPEG files in the data folder's
// pictures/ folder and the files dropped on the window, prepared on the picture worker, kept in
// name order, and what was skipped and why said on the screen.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/Sprite.h"
#include "game/app/SceneSingleton.h"
#include "game/home/PictureWorker.h"

namespace game {

class UserPictures final : public SceneSingleton<UserPictures> {
 public:
  static constexpr std::string_view kFolderName = "pictures";

  // The data folder's pictures/ folder; empty when the engine has no data folder.
  static std::filesystem::path Folder();

  // Looks through the folder again on the worker: new and changed files are prepared, files gone
  // leave the pack. The pack stays as it was until the look is done.
  void Rescan();
  // A file from elsewhere, copied into the folder and added, or refused with a message.
  void Add(const std::filesystem::path& file);

  // The pack's level pictures (the prepared copies), in file name order.
  const std::vector<std::string>& pictures() const { return pictures_; }
  // The first picture's cover; no texture while the pack is empty.
  engine::Sprite cover() const;
  int hardToTellCount() const;
  bool folderUnreadable() const { return folderUnreadable_; }
  // Whether pictures are still being looked at or prepared.
  bool busy() const;

 protected:
  void AwakeInstance() override;
  void Update() override;

 private:
  void Take(PictureWorker::Batch batch);
  void Refresh();
  // One line for what this batch refused, or the folder's trouble.
  void Tell(const PictureWorker::Batch& batch) const;
  // Each file's size and time when it was last prepared or refused; only the numbers travel to
  // the worker, never a picture that the main thread may draw.
  using Known = std::map<std::string, std::pair<std::uintmax_t, std::filesystem::file_time_type>>;
  // Runs on the worker.
  static PictureWorker::Batch Scan(const std::filesystem::path& folder, const Known& known);
  // The cached copies of pictures no longer in the folder are deleted.
  static void ForgetCacheOfRemoved(const std::filesystem::path& folder, const std::vector<std::string>& present);

  std::unique_ptr<PictureWorker> worker_;
  std::map<std::string, UserPicturePrep::Prepared> entries_;  // by file name: taken and refused alike
  std::vector<std::string> pictures_;
  bool folderUnreadable_ = false;
};

}  // namespace game
