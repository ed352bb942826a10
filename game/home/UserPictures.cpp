/*
 * Mirrors a folder of picture files in a map by sending scan and add jobs to a worker and folding
 * the finished batches back in on the main thread. Rescan and Add post jobs that capture copies
 * and touch no member; Update collects what is done, and Take reports it, changes entries_ and has
 * Refresh rebuild pictures_ from it. AwakeInstance creates worker_, so it must run before Rescan,
 * Add, Update or busy.
 */
#include "game/home/UserPictures.h"

#include <SDL_image.h>

#include <algorithm>
#include <system_error>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Platform.h"
#include "engine/render/Texture.h"
#include "game/services/ShareToast.h"

namespace game {
namespace {

constexpr size_t kLongestNameShown = 22;  // the toast is one line across the screen

std::string ShortName(const std::string& name) {
  const std::string printable = engine::Platform::Printable(name);
  if (printable.size() <= kLongestNameShown) return printable;
  // Lengths are in bytes. The cut starts at byte 21 and steps back over UTF-8 continuation bytes,
  // so a multi-byte character that would be split is dropped whole. A 30-byte ASCII name keeps 21
  // letters before the ellipsis.
  size_t cut = kLongestNameShown - 1;
  while (cut > 0 && (static_cast<unsigned char>(printable[cut]) & 0xC0) == 0x80) --cut;  // not mid-character
  return printable.substr(0, cut) + "…";
}

// Also keeps the cache folder, itself a dot name inside the pictures folder, from being listed as
// a picture.
bool Hidden(const std::string& name) { return name.empty() || name.front() == '.'; }

}  // namespace

std::filesystem::path UserPictures::Folder() {
  const std::filesystem::path& data = engine::Engine::Get().config().dataDir;
  return data.empty() ? std::filesystem::path() : data / kFolderName;
}

void UserPictures::AwakeInstance() {
  // The decoders start here, on the main thread, before the worker first uses them.
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  worker_ = std::make_unique<PictureWorker>();
  engine::Engine::Get().Service<engine::InputSystem>().AddFileDropListener(
      this, [this](const std::string& path) { Add(path); });
}

void UserPictures::Rescan() {
  if (Folder().empty()) return;  // no data folder: nowhere to keep pictures
  Known known;
  // Refused files are sent along too, so an unchanged bad file is not decoded and reported again
  // at each scan.
  for (const auto& [name, prepared] : entries_) known[name] = {prepared.bytes, prepared.modified};
  worker_->Post([folder = Folder(), known = std::move(known)] { return Scan(folder, known); });
}

void UserPictures::Add(const std::filesystem::path& file) {
  engine::Log::Info("UserPictures: dropped " + engine::Platform::Printable(file.string()));
  if (Folder().empty()) return;
  worker_->Post([file, folder = Folder()] {
    PictureWorker::Batch batch;
    batch.prepared.push_back(UserPicturePrep::Adopt(file, folder));
    return batch;
  });
}

PictureWorker::Batch UserPictures::Scan(const std::filesystem::path& folder, const Known& known) {
  PictureWorker::Batch batch;
  batch.scan = true;
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  std::filesystem::directory_iterator it(folder, ec);
  // Returning here leaves the cache alone when the folder cannot be opened. The empty name list
  // makes Take drop all entries, so the pack is empty until a later scan succeeds.
  if (ec) {
    batch.folderUnreadable = true;
    return batch;
  }
  for (const std::filesystem::directory_iterator end; it != end; it.increment(ec)) {
    if (ec) {
      batch.folderUnreadable = true;
      break;
    }
    const std::string name = it->path().filename().string();
    if (!Hidden(name)) batch.present.push_back(name);
  }
  // The cache sweep below and Take both search this list with binary_search, which needs it
  // sorted.
  std::sort(batch.present.begin(), batch.present.end());
  for (const std::string& name : batch.present) {
    const std::filesystem::path file = folder / name;
    std::error_code sizeEc, timeEc;
    const auto bytes = std::filesystem::file_size(file, sizeEc);
    const auto modified = std::filesystem::last_write_time(file, timeEc);
    const auto seen = known.find(name);
    // A file is passed over when size and time could both be read and equal the remembered pair.
    // Testing for equality, not for a newer time, also catches an older file put in another's
    // place. The pair's order must match the one built in Rescan.
    if (seen != known.end() && !sizeEc && !timeEc && seen->second == std::pair{bytes, modified}) continue;
    batch.prepared.push_back(UserPicturePrep::Prepare(file));
  }
  ForgetCacheOfRemoved(folder, batch.present);
  return batch;
}

// A cached copy carries the picture's full name plus ".png": "cat.jpg.png" has the stem "cat.jpg",
// which is looked up among the names present. With no cache folder yet, the iterator starts at its
// end and nothing happens.
void UserPictures::ForgetCacheOfRemoved(const std::filesystem::path& folder, const std::vector<std::string>& present) {
  std::error_code ec;
  for (const auto& cached : std::filesystem::directory_iterator(folder / UserPicturePrep::kCacheFolder, ec)) {
    const std::filesystem::path file = cached.path();
    if (file.extension() != ".png" || !cached.is_regular_file(ec)) continue;
    if (!std::binary_search(present.begin(), present.end(), file.stem().string())) std::filesystem::remove(file, ec);
  }
}

void UserPictures::Update() {
  for (PictureWorker::Batch& batch : worker_->TakeFinished()) Take(std::move(batch));
}

void UserPictures::Take(PictureWorker::Batch batch) {
  // Must come first: Tell compares the batch with the old folderUnreadable_, so that lasting
  // trouble is announced once, and it reads the prepared entries before they are moved out below.
  Tell(batch);
  if (batch.scan) {
    folderUnreadable_ = batch.folderUnreadable;
    // Files that are present but were not prepared again are unchanged, and keep the entry they
    // had.
    std::erase_if(entries_, [&batch](const auto& entry) {
      return !std::binary_search(batch.present.begin(), batch.present.end(), entry.first);
    });
  }
  for (UserPicturePrep::Prepared& prepared : batch.prepared) {
    // A refused drop was never copied in: nothing of that name to remember.
    if (!batch.scan && !prepared.taken()) continue;
    // The move is only a cast until the assignment runs, so the name is still whole when it is
    // used as the key. An entry of the same name is replaced.
    entries_[prepared.name] = std::move(prepared);
  }
  Refresh();
}

void UserPictures::Refresh() {
  // The strings are replaced after each batch, so a caller of pictures() must not hold on to one
  // of them across an Update.
  pictures_.clear();
  for (const auto& [name, prepared] : entries_)
    if (prepared.taken()) pictures_.push_back(prepared.picture.string());
}

// Shows at most one toast for a batch: new folder trouble first, then refusals, then a successful
// drop. Three refused files name the first and add "(+2 more)", while the log gets a line for
// each. A scan that refuses nothing stays silent.
void UserPictures::Tell(const PictureWorker::Batch& batch) const {
  if (batch.folderUnreadable && !folderUnreadable_) {
    ShareToast::Show("The pictures folder cannot be read");
    return;
  }
  std::vector<const UserPicturePrep::Prepared*> refused;
  for (const UserPicturePrep::Prepared& prepared : batch.prepared)
    if (!prepared.taken()) refused.push_back(&prepared);
  for (const UserPicturePrep::Prepared* prepared : refused)
    engine::Log::Warning("UserPictures: skipped " + engine::Platform::Printable(prepared->name) + ": it " +
                         std::string(prepared->why()));
  if (!refused.empty()) {
    std::string message = "Skipped " + ShortName(refused.front()->name) + ": it " + std::string(refused.front()->why());
    if (refused.size() > 1) message += " (+" + std::to_string(refused.size() - 1) + " more)";
    ShareToast::Show(std::move(message));
    return;
  }
  if (batch.scan || batch.prepared.empty()) return;
  const UserPicturePrep::Prepared& added = batch.prepared.front();
  ShareToast::Show(added.hardToTell ? "Added " + ShortName(added.name) + ": some cells look alike"
                                    : "Added " + ShortName(added.name) + " to My pictures");
}

engine::Sprite UserPictures::cover() const {
  for (const auto& [name, prepared] : entries_)
    if (prepared.taken()) return engine::Sprite::Full(prepared.cover);
  return {};
}

int UserPictures::hardToTellCount() const {
  return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [](const auto& entry) {
    return entry.second.taken() && entry.second.hardToTell;
  }));
}

bool UserPictures::busy() const { return worker_->busy(); }

}  // namespace game
