/*
 * Keeps what is known of the player's own pictures, one entry per file name, and leaves scanning,
 * decoding and index writing to jobs on a worker. No job touches this object: each gets copies of
 * what it needs and hands back a batch, which Update folds into the entries. The list of playable
 * pictures and the tile's cover are then derived from the entries again, and further jobs are
 * posted from that state. One path does not wait for the worker: a level that needs its picture at
 * once has it prepared in the call itself.
 */
#include "game/home/UserPictures.h"

#include <SDL_image.h>
#include <sys/stat.h>

#include <algorithm>
#include <system_error>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/FolderEntries.h"
#include "engine/core/Log.h"
#include "engine/core/OpenFolder.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Platform.h"
#include "engine/render/Texture.h"
#include "game/app/AppUtil.h"
#include "game/home/PictureCache.h"
#include "game/home/PictureIndex.h"
#include "game/services/ShareToast.h"

namespace game {
namespace {

using Batch = PictureWorker::Batch;

constexpr size_t kLongestNameShown = 22;  // the toast is one line across the screen

// The limit counts bytes, not characters. A longer name keeps at most 21 bytes plus the ellipsis:
// 30 ASCII letters become the first 21 and "…". If byte 21 lies inside a multi-byte character, the
// cut moves back to that character's start and the whole character is left out.
std::string ShortName(const std::string& name) {
  const std::string printable = engine::Platform::Printable(name);
  if (printable.size() <= kLongestNameShown) return printable;
  size_t cut = kLongestNameShown - 1;
  while (cut > 0 && (static_cast<unsigned char>(printable[cut]) & 0xC0) == 0x80) --cut;  // not mid-character
  return printable.substr(0, cut) + "…";
}

bool Hidden(const std::string& name) { return name.empty() || name.front() == '.'; }

// A refusal worth remembering: a stop or a full disk is not the file's fault.
bool Settled(const UserPicturePrep::Prepared& prepared) {
  // A picture that was only listed has no problem and is not prepared, so the last condition keeps
  // it out: nothing has been learnt of it yet.
  return prepared.storeError == 0 && prepared.problem != PictureFile::Problem::Stopped &&
         (prepared.prepared || prepared.problem != PictureFile::Problem::None);
}

}  // namespace

// Empty when there is no data folder; callers that post folder work test for that first.
std::filesystem::path UserPictures::Folder() {
  const std::filesystem::path& data = engine::Engine::Get().config().dataDir;
  return data.empty() ? std::filesystem::path() : data / kFolderName;
}

void UserPictures::AwakeInstance() {
  // The decoders start here, on the main thread, before the worker first uses them.
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  // Made before the drop listener is registered, because a drop goes straight to the worker
  // through Add.
  worker_ = std::make_unique<PictureWorker>();
  engine::Engine::Get().Service<engine::InputSystem>().AddFileDropListener(
      this, [this](const std::string& path) { Add(path); });
}

// The folder's modification time in nanoseconds: 2 s and 5 ns give 2'000'000'005. A folder that
// cannot be looked at gives 0. The time moves when a name is added, removed or renamed, not when a
// file's contents are rewritten in place.
std::int64_t UserPictures::FolderTime(const std::filesystem::path& folder) {
  struct stat info {};
  if (::stat(folder.c_str(), &info) != 0) return 0;
  return static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec;
}

void UserPictures::Rescan() {
  if (Folder().empty()) return;  // no data folder: nowhere to keep pictures
  // One look at a time: the pictures still being prepared would otherwise be taken for new ones.
  if (worker_->busy()) {
    // Update calls again after a later batch; the busy worker still owes at least one.
    rescanWanted_ = true;
    return;
  }
  rescanWanted_ = false;
  // Holds PrepareAhead back until TakeScan has replaced the entries.
  scanning_ = true;
  // Read before the scan runs, so a file added while it is under way leaves a different time and
  // RescanIfChanged looks again.
  scannedFolderTime_ = FolderTime(Folder());
  worker_->Post([folder = Folder()](engine::StopToken) { return Scan(folder); });
}

void UserPictures::RescanIfChanged() {
  if (!Folder().empty() && FolderTime(Folder()) != scannedFolderTime_) Rescan();
}

// The picture gets no entry yet: the name it ends up with is known only once Adopt has found a
// free one.
void UserPictures::Add(const std::filesystem::path& file) {
  engine::Log::Info("UserPictures: dropped " + engine::Platform::Printable(file.string()));
  if (Folder().empty()) return;
  worker_->Post([file, folder = Folder()](engine::StopToken stop) {
    Batch batch;
    batch.kind = Batch::Kind::Dropped;
    batch.prepared.push_back(UserPicturePrep::Adopt(file, folder, std::move(stop)));
    return batch;
  });
}

// Runs on the worker and decodes nothing: it lists the folder and fills in what the saved index
// remembers of files that have not changed.
Batch UserPictures::Scan(const std::filesystem::path& folder) {
  Batch batch;
  batch.kind = Batch::Kind::Scan;
  std::error_code ec;
  // A failure here is not looked at, since opening the folder next reports it.
  std::filesystem::create_directories(folder, ec);
  int error = 0;
  const engine::UniqueFd pictures = engine::OpenFolder(folder, error);
  std::vector<engine::FolderEntry> listed =
      pictures ? engine::ListFolder(pictures.get(), error) : std::vector<engine::FolderEntry>{};
  // Taken before the cache is opened, which reuses error: trouble with the cache must not read as
  // an unreadable pictures folder.
  batch.folderUnreadable = error != 0;
  if (!pictures) return batch;
  std::erase_if(listed, [](const engine::FolderEntry& entry) { return Hidden(entry.name); });
  std::sort(listed.begin(), listed.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
  const engine::UniqueFd cache = PictureCache::Open(pictures.get(), error);
  const PictureIndex::Entries index = cache ? PictureIndex::Load(cache.get()) : PictureIndex::Entries{};
  std::vector<std::string> present;
  for (const engine::FolderEntry& entry : listed) {
    UserPicturePrep::Prepared prepared;
    prepared.name = entry.name;
    prepared.bytes = entry.bytes;
    prepared.modifiedNs = entry.modifiedNs;
    const auto known = index.find(entry.name);
    // Size and time must both match. Otherwise the entry stays without a problem and unprepared,
    // which still counts as taken, so it is offered as a picture and prepared later.
    if (known != index.end() && known->second.bytes == entry.bytes && known->second.modifiedNs == entry.modifiedNs) {
      prepared.problem = known->second.problem;
      prepared.hardToTell = known->second.hardToTell;
      // Believed on the index's word alone; a copy that has since vanished is noticed when its
      // cover is made or a level asks for it.
      prepared.prepared = prepared.problem == PictureFile::Problem::None;
    }
    batch.prepared.push_back(std::move(prepared));
    present.push_back(entry.name);
  }
  if (cache) PictureCache::Forget(cache.get(), present);
  return batch;
}

// The order matters: Refresh rebuilds the list PrepareAhead picks from, and any job posted there
// makes the worker busy, which puts off the index, the rescan and the report to a later round.
void UserPictures::Update() {
  std::vector<Batch> finished = worker_->TakeFinished();
  for (Batch& batch : finished) Take(std::move(batch));
  // The batches were moved from, but the vector still has its length, so this asks whether any job
  // finished.
  if (finished.empty()) return;
  Refresh();
  PrepareAhead();
  SaveIndexWhenChanged();
  if (rescanWanted_) Rescan();
  // What a look through the folder refused is said together, once the pictures are done.
  if (!unsaid_.empty() && !worker_->busy()) Tell(std::exchange(unsaid_, {}), false);
}

void UserPictures::Take(Batch batch) {
  switch (batch.kind) {
    case Batch::Kind::Scan:
      TakeScan(batch);
      return;
    case Batch::Kind::Cover:
      // A cover that arrives after another picture has become the first is not shown.
      if (batch.coverName == coverName_) cover_ = std::move(batch.cover);
      // Its copy was lost since it was prepared: prepared again, then its cover made.
      if (!cover_ && entries_.contains(batch.coverName)) entries_[batch.coverName].prepared = false;
      if (!cover_) coverName_.clear();
      return;
    case Batch::Kind::Saved:
      saving_ = false;
      return;
    case Batch::Kind::Prepared:
    case Batch::Kind::Dropped:
      break;
  }
  // Told before the loop below, which moves the results out of the batch.
  if (batch.kind == Batch::Kind::Dropped) Tell(batch.prepared, true);
  for (UserPicturePrep::Prepared& prepared : batch.prepared) {
    // Done even for results that are then passed over; a name left here would never be posted
    // again by Prepare.
    preparing_.erase(prepared.name);
    // A refused drop was never copied in; a stopped one is looked at again.
    if (batch.kind == Batch::Kind::Dropped && !prepared.taken()) continue;
    if (prepared.problem == PictureFile::Problem::Stopped) continue;
    // Gone from the folder while it was being prepared.
    if (batch.kind == Batch::Kind::Prepared && !entries_.contains(prepared.name)) continue;
    if (batch.kind == Batch::Kind::Prepared && !prepared.taken()) unsaid_.push_back(prepared);
    indexChanged_ = indexChanged_ || Settled(prepared);
    // std::move is only a cast, so the name is still whole when it is used as the key; the
    // assignment empties it afterwards.
    entries_[prepared.name] = std::move(prepared);
  }
}

// Builds the entries anew from the listing, so files no longer in the folder drop out.
void UserPictures::TakeScan(Batch& batch) {
  scanning_ = false;
  // Said only when the folder turns unreadable, not at each scan that finds it still so.
  if (batch.folderUnreadable && !folderUnreadable_) ShareToast::Show("The pictures folder cannot be read");
  folderUnreadable_ = batch.folderUnreadable;
  std::map<std::string, UserPicturePrep::Prepared> seen;
  for (UserPicturePrep::Prepared& listed : batch.prepared) {
    const auto known = entries_.find(listed.name);
    // What this run learnt of an unchanged file is kept over what the listing says.
    const bool keep = known != entries_.end() && known->second.SameFileAs(listed);
    // Keeping the known entry preserves, for instance, a failed write to the cache, which the
    // index never records.
    seen[listed.name] = keep ? std::move(known->second) : std::move(listed);
  }
  entries_ = std::move(seen);
}

void UserPictures::Refresh() {
  pictures_.clear();
  hardToTell_ = 0;
  const std::filesystem::path folder = Folder();
  for (const auto& [name, prepared] : entries_) {
    if (!prepared.taken()) continue;
    pictures_.push_back((folder / name).string());
    hardToTell_ += prepared.prepared && prepared.hardToTell;
  }
  // The entries are ordered by name, so the cover belongs to the first playable picture in that
  // order.
  const auto first = std::find_if(entries_.begin(), entries_.end(), [](const auto& e) { return e.second.taken(); });
  if (first == entries_.end()) {
    coverName_.clear();
    cover_.reset();
    return;
  }
  // Until a new first picture is prepared there is no copy to make a cover from, and the former
  // cover stays.
  if (first->first == coverName_ || !first->second.prepared) return;
  // Set before the job is posted, so a Refresh in the meantime does not ask for the same cover
  // again.
  coverName_ = first->first;
  cover_.reset();
  worker_->PostFirst(
      [name = coverName_, copy = UserPicturePrep::CopyPath(Folder(), first->first)](engine::StopToken stop) {
        Batch batch;
        batch.kind = Batch::Kind::Cover;
        batch.coverName = name;
        batch.cover = UserPicturePrep::Cover(copy, std::move(stop));
        return batch;
      });
}

void UserPictures::Prepare(const std::string& name, bool first) {
  // A name already waiting or running is left where it is, even if it is now wanted first.
  if (!preparing_.insert(name).second) return;
  auto job = [folder = Folder(), name](engine::StopToken stop) {
    Batch batch;
    if (!stop.stop_requested()) batch.prepared.push_back(UserPicturePrep::Prepare(folder, name, std::move(stop)));
    return batch;
  };
  if (first)
    worker_->PostFirst(std::move(job));
  else
    worker_->Post(std::move(job));
}

void UserPictures::PrepareAhead() {
  // The entries are about to be replaced by the scan's.
  if (scanning_) return;
  const auto unprepared = [](const UserPicturePrep::Prepared& p) { return p.taken() && !p.prepared; };
  // The cover, and the picture the next solo level plays.
  const auto first = std::find_if(entries_.begin(), entries_.end(), [](const auto& e) { return e.second.taken(); });
  if (first != entries_.end() && unprepared(first->second)) Prepare(first->first, true);
  if (!pictures_.empty()) {
    // The number wraps round the list: 7 with 3 pictures gives index 1, the second one. Posted to
    // the front after the cover's picture, it runs before it.
    const std::string next =
        std::filesystem::path(pictures_[static_cast<size_t>(AppUtil::LevelPictureNumber()) % pictures_.size()])
            .filename()
            .string();
    const auto played = entries_.find(next);
    if (played != entries_.end() && unprepared(played->second)) Prepare(next, true);
  }
  // Counts those under way, including the two just posted, which are not held to the limit, and
  // then those already prepared; the loop below only fills up what is left.
  int ready = static_cast<int>(preparing_.size());
  for (const auto& [name, prepared] : entries_) ready += prepared.taken() && prepared.prepared;
  for (const auto& [name, prepared] : entries_) {
    if (ready >= kPreparedAhead) break;
    if (unprepared(prepared) && !preparing_.contains(name)) {
      Prepare(name, false);
      ++ready;
    }
  }
}

void UserPictures::SaveIndexWhenChanged() {
  // Once a round of preparing is over, not after each picture: the index of a photo library is
  // hundreds of kilobytes.
  if (!indexChanged_ || saving_ || worker_->busy() || Folder().empty()) return;
  PictureIndex::Entries index;
  for (const auto& [name, prepared] : entries_)
    if (Settled(prepared)) index[name] = {prepared.bytes, prepared.modifiedNs, prepared.problem, prepared.hardToTell};
  // Cleared before the job runs, so something learnt while it is saving sets it again and brings
  // another save. A save that fails is only logged.
  indexChanged_ = false;
  saving_ = true;
  worker_->Post([folder = Folder(), index = std::move(index)](engine::StopToken) {
    int error = 0;
    const engine::UniqueFd pictures = engine::OpenFolder(folder, error);
    const engine::UniqueFd cache = pictures ? PictureCache::Open(pictures.get(), error) : engine::UniqueFd();
    if (cache) error = PictureIndex::Save(cache.get(), index);
    if (error != 0)
      engine::Log::Warning("UserPictures: the index cannot be saved: " + std::system_category().message(error));
    Batch batch;
    // Returned after a failure too, otherwise saving_ would stay set and no index would be written
    // again.
    batch.kind = Batch::Kind::Saved;
    return batch;
  });
}

// Gives the path of the prepared copy, or an empty string if the picture was refused. The caller
// is held up while a missing copy is made.
std::string UserPictures::ReadyCopy(const std::string& picture) {
  const std::filesystem::path file(picture);
  const std::string name = file.filename().string();
  const std::filesystem::path copy = UserPicturePrep::CopyPath(file.parent_path(), name);
  const auto known = entries_.find(name);
  std::error_code ec;
  // The entry alone is not enough, as the copy may have been deleted since. symlink_status does
  // not follow links, so a link in the copy's place does not count as a regular file.
  if (known != entries_.end() && known->second.prepared &&
      std::filesystem::is_regular_file(std::filesystem::symlink_status(copy, ec)))
    return copy.string();
  // The level waits for its picture: prepared here, once.
  UserPicturePrep::Prepared prepared = UserPicturePrep::Prepare(file.parent_path(), name);
  Tell({prepared}, false);
  // Read now, because the result may be moved into the entries below.
  const bool taken = prepared.taken();
  // A picture from another folder is prepared but gets no entry here.
  if (file.parent_path() == Folder()) {
    indexChanged_ = indexChanged_ || Settled(prepared);
    entries_[name] = std::move(prepared);
    Refresh();
    SaveIndexWhenChanged();
  }
  return taken ? copy.string() : std::string();
}

// Logs each refusal but shows one toast, naming the first: three refusals end in "(+2 more)". A
// stopped picture is not a refusal.
void UserPictures::Tell(const std::vector<UserPicturePrep::Prepared>& looked, bool dropped) {
  std::vector<const UserPicturePrep::Prepared*> refused;
  for (const UserPicturePrep::Prepared& prepared : looked)
    if (!prepared.taken() && prepared.problem != PictureFile::Problem::Stopped) refused.push_back(&prepared);
  for (const UserPicturePrep::Prepared* prepared : refused)
    engine::Log::Warning("UserPictures: skipped " + engine::Platform::Printable(prepared->name) + ": it " +
                         prepared->why());
  if (!refused.empty()) {
    std::string message = "Skipped " + ShortName(refused.front()->name) + ": it " + refused.front()->why();
    if (refused.size() > 1) message += " (+" + std::to_string(refused.size() - 1) + " more)";
    ShareToast::Show(std::move(message));
    return;
  }
  // Only a drop is confirmed when it succeeds, and its batch holds exactly one picture.
  if (!dropped || looked.empty()) return;
  const UserPicturePrep::Prepared& added = looked.front();
  ShareToast::Show(added.hardToTell ? "Added " + ShortName(added.name) + ": some cells look alike"
                                    : "Added " + ShortName(added.name) + " to My pictures");
}

engine::Sprite UserPictures::cover() const { return cover_ ? engine::Sprite::Full(cover_) : engine::Sprite{}; }

bool UserPictures::busy() const { return worker_->busy(); }

}  // namespace game
