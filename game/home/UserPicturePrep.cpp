/*
 * Turns a picture file into a board-sized PNG in a cache folder beside it, then derives its cover
 * and legibility from that fitted picture. Prepare serves a file already in place and reuses a
 * fresh cache; Adopt first brings a dropped file into the folder. Both report through Prepared:
 * problem tells how decoding went, notStored that a decoded picture could not be kept.
 */
#include "game/home/UserPicturePrep.h"

#include <SDL.h>

#include <system_error>

#include "engine/render/PngFile.h"
#include "engine/render/Texture.h"
#include "game/core/PictureFit.h"
#include "game/core/PictureLegibility.h"

namespace game {
namespace {

constexpr int kMostCopies = 1000;  // "photo (1000).jpg" is as far as a free name is looked for

}  // namespace

// notStored is set only after a successful decode, when problem has no failure to tell of, so it
// is asked first.
std::string_view UserPicturePrep::Prepared::why() const {
  return notStored ? "could not be saved in the pictures folder" : PictureFile::Why(problem);
}

// The source's extension stays in the name, "photo.jpg" giving "photo.jpg.png", so that
// "photo.jpg" and "photo.png" do not share a cache file.
std::filesystem::path UserPicturePrep::CacheFile(const std::filesystem::path& source) {
  return source.parent_path() / kCacheFolder / (source.filename().string() + ".png");
}

void UserPicturePrep::Note(Prepared& prepared, const std::filesystem::path& file) {
  prepared.name = file.filename().string();
  std::error_code ec;
  prepared.bytes = std::filesystem::file_size(file, ec);
  prepared.modified = std::filesystem::last_write_time(file, ec);
}

// Equal times count as fresh. A missing file on either side sets its error code and makes the
// answer false, which leads Prepare to decode the source.
bool UserPicturePrep::CacheIsFresh(const std::filesystem::path& source, const std::filesystem::path& cache) {
  std::error_code ec, cacheEc;
  const auto sourceTime = std::filesystem::last_write_time(source, ec);
  const auto cacheTime = std::filesystem::last_write_time(cache, cacheEc);
  return !ec && !cacheEc && cacheTime >= sourceTime;
}

// The caller keeps ownership of fitted and frees it afterwards; only the new, smaller cover
// surface is handed over to a texture.
void UserPicturePrep::Finish(Prepared& prepared, SDL_Surface* fitted) {
  auto picture = engine::Texture::FromSurface(fitted);
  prepared.hardToTell = !PictureLegibility::Measure(picture).legible();
  prepared.cover = engine::Texture::AdoptSurface(PictureFit::Fit(fitted, kCoverWidth, kCoverHeight));
}

bool UserPicturePrep::FitAndStore(Prepared& prepared, SDL_Surface* decoded, const std::filesystem::path& source) {
  SDL_Surface* fitted = PictureFit::Fit(decoded, PictureFit::kWidth, PictureFit::kHeight);
  if (!fitted) return false;
  const std::filesystem::path cache = CacheFile(source);
  std::error_code ec;
  std::filesystem::create_directories(cache.parent_path(), ec);
  // SavePng answers with an empty result on success. A cache folder that could not be created
  // shows up here as a failed save, which is why ec goes unread.
  const bool stored = engine::SavePng(fitted, cache).empty();
  if (stored) {
    prepared.picture = cache;
    Finish(prepared, fitted);
  }
  SDL_FreeSurface(fitted);
  return stored;
}

UserPicturePrep::Prepared UserPicturePrep::Prepare(const std::filesystem::path& source) {
  Prepared prepared;
  Note(prepared, source);
  const std::filesystem::path cache = CacheFile(source);
  if (CacheIsFresh(source, cache)) {
    PictureFile::Decoded cached = PictureFile::Load(cache);
    // A cache that cannot be decoded, or has another size than the board now uses, is passed over
    // and rebuilt from the source below.
    if (cached.picture && cached.picture->w == PictureFit::kWidth && cached.picture->h == PictureFit::kHeight) {
      prepared.picture = cache;
      Finish(prepared, cached.picture.get());
      return prepared;
    }
  }
  PictureFile::Decoded decoded = PictureFile::Load(source);
  prepared.problem = decoded.problem;
  if (decoded.picture && !FitAndStore(prepared, decoded.picture.get(), source)) prepared.notStored = true;
  return prepared;
}

// Leading dots are dropped, so ".photo.jpg" is stored as "photo.jpg", and a name of dots alone
// becomes "picture". If "photo.jpg" is taken, the next tries are "photo (2).jpg", "photo (3).jpg"
// and so on; an empty path means no copy was made.
std::filesystem::path UserPicturePrep::CopyUnderFreeName(const std::filesystem::path& dropped,
                                                         const std::filesystem::path& folder) {
  std::string visible = dropped.filename().string();
  visible.erase(0, visible.find_first_not_of('.'));
  const std::filesystem::path name = visible.empty() ? std::filesystem::path("picture") : std::filesystem::path(visible);
  for (int copy = 1; copy <= kMostCopies; ++copy) {
    const std::filesystem::path target =
        copy == 1 ? folder / name
                  : folder / (name.stem().string() + " (" + std::to_string(copy) + ")" + name.extension().string());
    std::error_code ec;
    // Fails when the name is taken, so nothing already there is ever written over.
    if (std::filesystem::copy_file(dropped, target, std::filesystem::copy_options::none, ec)) return target;
    // Tells a taken name, which is worth another number, from a failure that no other name would
    // cure. The link itself is looked at, so a dangling one counts as taken too.
    if (!std::filesystem::exists(std::filesystem::symlink_status(target, ec))) return {};  // not taken: cannot copy
  }
  return {};
}

// Decoding comes before copying, so a file that is no usable picture never enters the folder.
UserPicturePrep::Prepared UserPicturePrep::Adopt(const std::filesystem::path& dropped,
                                                 const std::filesystem::path& folder) {
  Prepared prepared;
  prepared.name = dropped.filename().string();
  PictureFile::Decoded decoded = PictureFile::Load(dropped);
  prepared.problem = decoded.problem;
  if (!decoded.picture) return prepared;
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  // A file of the folder itself dropped again only needs preparing.
  const bool inFolder = std::filesystem::equivalent(dropped.parent_path(), folder, ec);
  const std::filesystem::path copy = inFolder ? dropped : CopyUnderFreeName(dropped, folder);
  if (copy.empty()) {
    prepared.notStored = true;
    return prepared;
  }
  // Replaces the dropped name, since the copy may be called "photo (2).jpg"; name, size and time
  // must describe the file in the folder.
  Note(prepared, copy);
  if (!FitAndStore(prepared, decoded.picture.get(), copy)) prepared.notStored = true;
  return prepared;
}

}  // namespace game
