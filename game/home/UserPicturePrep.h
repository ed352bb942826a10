// Responsible for making one of the player's own pictures ready to play, on any thread: checked
// and decoded, cropped and scaled to the level pictures' size once into the cache beside it,
// measured for cells that are hard to tell apart, and given a cover for the pack tile.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "game/core/PictureFile.h"

struct SDL_Surface;

namespace engine {
class Texture;
}

namespace game {

class UserPicturePrep {
 public:
  static constexpr int kCoverWidth = 240;
  static constexpr int kCoverHeight = 180;
  static constexpr std::string_view kCacheFolder = ".cache";

  struct Prepared {
    std::string name;               // the file's name in the pictures folder
    // The file's size and time when it was looked at, so that only a changed file is looked at again.
    std::uintmax_t bytes = 0;
    std::filesystem::file_time_type modified;
    std::filesystem::path picture;  // the prepared picture, when the file was taken
    PictureFile::Problem problem = PictureFile::Problem::None;
    bool notStored = false;  // a good picture that could not be written into the folder or its cache
    bool hardToTell = false;
    std::shared_ptr<engine::Texture> cover;

    bool taken() const { return problem == PictureFile::Problem::None && !notStored; }
    bool SameFileAs(const Prepared& other) const { return bytes == other.bytes && modified == other.modified; }
    // Why the file was refused, to follow its name: "is not a PNG or JPEG".
    std::string_view why() const;
  };

  // A picture in the pictures folder; its cached copy is reused while it is newer than the file.
  static Prepared Prepare(const std::filesystem::path& source);
  // A file from elsewhere: checked first, then copied into the folder under a name of its own
  // (never over a file already there) and prepared. A refused file is not copied.
  static Prepared Adopt(const std::filesystem::path& dropped, const std::filesystem::path& folder);

  // Where the prepared copy of a picture in the folder lives.
  static std::filesystem::path CacheFile(const std::filesystem::path& source);

 private:
  // From the prepared picture: the measure and the cover.
  static void Finish(Prepared& prepared, SDL_Surface* fitted);
  // Fits the decoded picture and writes it to the cache; false when it cannot be stored.
  static bool FitAndStore(Prepared& prepared, SDL_Surface* decoded, const std::filesystem::path& source);
  static void Note(Prepared& prepared, const std::filesystem::path& file);
  static bool CacheIsFresh(const std::filesystem::path& source, const std::filesystem::path& cache);
  // folder/name (without leading dots, which would hide it), or "stem (2).ext" and on when that is
  // taken; empty when nothing could be created.
  static std::filesystem::path CopyUnderFreeName(const std::filesystem::path& dropped,
                                                 const std::filesystem::path& folder);
};

}  // namespace game
