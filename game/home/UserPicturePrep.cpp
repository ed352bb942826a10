#include "game/home/UserPicturePrep.h"

#include <SDL.h>

#include <cerrno>
#include <span>
#include <system_error>
#include <vector>

#include "engine/core/FolderEntries.h"
#include "engine/core/OpenFolder.h"
#include "engine/platform/SafeFile.h"
#include "engine/render/PngEncode.h"
#include "engine/render/Texture.h"
#include "game/core/PictureFit.h"
#include "game/core/PictureLegibility.h"
#include "game/home/PictureCache.h"

namespace game {
namespace {

using engine::SafeFile;

constexpr int kMostCopies = 1000;
constexpr PictureFile::FitFor kFitted{
    PictureFit::kWidth, PictureFit::kHeight};  // "photo (1000).jpg" is as far as a free name is looked for

// name without leading dots (which would hide it), or "stem (2).ext" and on when that is taken,
// written into the folder with data; the name, or empty with errno in error.
std::string CreateUnderFreeName(int folder, const std::filesystem::path& dropped, std::span<const std::uint8_t> data,
                                int& error) {
  std::string visible = dropped.filename().string();
  visible.erase(0, visible.find_first_not_of('.'));
  const std::filesystem::path name =
      visible.empty() ? std::filesystem::path("picture") : std::filesystem::path(visible);
  for (int copy = 1; copy <= kMostCopies; ++copy) {
    const std::string target =
        copy == 1 ? name.string()
                  : name.stem().string() + " (" + std::to_string(copy) + ")" + name.extension().string();
    // Fails when the name is taken, so nothing already there is ever written over.
    error = SafeFile::CreateNew(folder, target, data);
    if (error == 0) return target;
    if (error != EEXIST) return {};
  }
  return {};
}

}  // namespace

std::string UserPicturePrep::Prepared::why() const {
  if (storeError == ENOSPC || storeError == EDQUOT) return "could not be saved: the disk is full";
  if (storeError == EROFS || storeError == EACCES || storeError == EPERM)
    return "could not be saved: the pictures folder is read-only";
  if (storeError != 0) return "could not be saved in the pictures folder";
  return std::string(PictureFile::Why(problem));
}

std::filesystem::path UserPicturePrep::CopyPath(const std::filesystem::path& folder, const std::string& name) {
  return folder / PictureCache::kFolderName / PictureCache::CopyName(name);
}

void UserPicturePrep::FitAndStore(Prepared& prepared, PictureFile::Decoded&& decoded, int folder,
                                  const engine::StopToken& stop) {
  // Each picture is let go of as soon as the next step has what it needs: a photo's worth of
  // pixels at a time, not three.
  SDL_Surface* fitted = PictureFit::Fit(decoded.picture.get(), PictureFit::kWidth, PictureFit::kHeight);
  decoded = {};
  if (!fitted) {
    prepared.problem = PictureFile::Problem::Unreadable;  // out of memory
    return;
  }
  int error = 0;
  const engine::UniqueFd cache = PictureCache::Open(folder, error);
  const std::vector<std::uint8_t> png = cache ? engine::EncodePngWithin(fitted, stop) : std::vector<std::uint8_t>{};
  const auto measured = engine::Texture::AdoptSurface(fitted);
  if (stop.stop_requested()) {
    prepared.problem = PictureFile::Problem::Stopped;  // prepared again next time
    return;
  }
  if (cache) error = png.empty() ? ENOMEM : SafeFile::Replace(cache.get(), PictureCache::CopyName(prepared.name), png);
  prepared.storeError = error;
  prepared.prepared = error == 0;
  if (prepared.prepared) prepared.hardToTell = !PictureLegibility::Measure(measured).legible();
}

UserPicturePrep::Prepared UserPicturePrep::Prepare(const std::filesystem::path& folder, const std::string& name,
                                                   engine::StopToken stop) {
  Prepared prepared;
  prepared.name = name;
  int error = 0;
  const engine::UniqueFd pictures = engine::OpenFolder(folder, error);
  if (!pictures) {
    prepared.problem = error == ENOENT ? PictureFile::Problem::Missing : PictureFile::Problem::Unreadable;
    return prepared;
  }
  const engine::FolderEntry source = engine::LookAt(pictures.get(), name);
  const engine::UniqueFd cache = PictureCache::Open(pictures.get(), error);
  if (cache && source.regular) {
    // Only a regular file, newer than the picture and of the level pictures' size, is reused.
    const std::string copyName = PictureCache::CopyName(name);
    const engine::FolderEntry copy = engine::LookAt(cache.get(), copyName);
    if (copy.regular && copy.modifiedNs >= source.modifiedNs) {
      const PictureFile::Decoded cached = PictureFile::LoadAt(cache.get(), copyName, stop);
      if (cached.picture && cached.picture->w == PictureFit::kWidth && cached.picture->h == PictureFit::kHeight) {
        prepared.bytes = source.bytes;
        prepared.modifiedNs = source.modifiedNs;
        prepared.prepared = true;
        prepared.hardToTell = !PictureLegibility::Measure(engine::Texture::FromSurface(cached.picture.get())).legible();
        return prepared;
      }
    }
  }
  PictureFile::Decoded decoded = PictureFile::LoadAt(pictures.get(), name, stop, kFitted);
  decoded.data = {};  // the file's bytes are not needed again
  prepared.bytes = decoded.bytes;
  prepared.modifiedNs = decoded.modifiedNs;
  prepared.problem = decoded.problem;
  if (decoded.picture) FitAndStore(prepared, std::move(decoded), pictures.get(), stop);
  return prepared;
}

UserPicturePrep::Prepared UserPicturePrep::Adopt(const std::filesystem::path& dropped,
                                                 const std::filesystem::path& folder, engine::StopToken stop) {
  Prepared prepared;
  prepared.name = dropped.filename().string();
  // The player dropped what a link shows them: the file itself is read (a path that does not
  // resolve reads as missing).
  std::error_code ec;
  const std::filesystem::path file = std::filesystem::canonical(dropped, ec);
  PictureFile::Decoded decoded = PictureFile::Load(file, stop, kFitted);
  prepared.problem = decoded.problem;
  if (!decoded.picture) return prepared;
  std::filesystem::create_directories(folder, ec);
  int error = 0;
  const engine::UniqueFd pictures = engine::OpenFolder(folder, error);
  // A file of the folder itself dropped again only needs preparing.
  const bool inFolder = std::filesystem::equivalent(file.parent_path(), folder, ec);
  if (pictures)
    prepared.name =
        inFolder ? file.filename().string() : CreateUnderFreeName(pictures.get(), file, decoded.data, error);
  if (!pictures || prepared.name.empty()) {
    prepared.name = dropped.filename().string();
    prepared.storeError = error;
    return prepared;
  }
  const engine::FolderEntry copied = engine::LookAt(pictures.get(), prepared.name);
  prepared.bytes = copied.bytes;
  prepared.modifiedNs = copied.modifiedNs;
  FitAndStore(prepared, std::move(decoded), pictures.get(), stop);
  return prepared;
}

std::shared_ptr<engine::Texture> UserPicturePrep::Cover(const std::filesystem::path& copy, engine::StopToken stop) {
  const PictureFile::Decoded decoded = PictureFile::Load(copy, std::move(stop));
  if (!decoded.picture) return nullptr;
  return engine::Texture::AdoptSurface(PictureFit::Fit(decoded.picture.get(), kCoverWidth, kCoverHeight));
}

}  // namespace game
