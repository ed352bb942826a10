// Responsible for making one of the player's own pictures ready to play, on any thread: checked
// and decoded, cropped and scaled to the level pictures' size once into the cache beside it (under
// a short name of its own), measured for cells that are hard to tell apart, and a cover for the
// pack tile made from the prepared copy when the tile shows it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/StopToken.h"
#include "game/core/PictureFile.h"

namespace engine {
class Texture;
}

namespace game {

class UserPicturePrep {
 public:
  static constexpr int kCoverWidth = 240;
  static constexpr int kCoverHeight = 180;

  struct Prepared {
    std::string name;  // the file's name in the pictures folder
    // The file's size and time when it was looked at, so that only a changed file is looked at again.
    std::uintmax_t bytes = 0;
    std::int64_t modifiedNs = 0;
    PictureFile::Problem problem = PictureFile::Problem::None;
    int storeError = 0;     // errno, when a good picture could not be written into the cache
    bool prepared = false;  // its copy is in the cache and hardToTell says what it is
    bool hardToTell = false;

    bool taken() const { return problem == PictureFile::Problem::None && storeError == 0; }
    bool SameFileAs(const Prepared& other) const { return bytes == other.bytes && modifiedNs == other.modifiedNs; }
    // Why the file was refused, to follow its name: "is not a PNG or JPEG".
    std::string why() const;
  };

  // The picture called name in the pictures folder; its copy in the cache is reused while it is
  // newer than the file. Gives up (Stopped) as soon as stop is asked for.
  static Prepared Prepare(const std::filesystem::path& folder, const std::string& name, engine::StopToken stop = {});
  // A file from elsewhere: checked first, then copied into the folder under a name of its own
  // (never over a file already there) and prepared. A refused file is not copied.
  static Prepared Adopt(const std::filesystem::path& dropped, const std::filesystem::path& folder,
                        engine::StopToken stop = {});

  // Where the prepared copy of the picture called name in the folder lives.
  static std::filesystem::path CopyPath(const std::filesystem::path& folder, const std::string& name);
  // The tile's cover made from a prepared copy; null when the copy cannot be read.
  static std::shared_ptr<engine::Texture> Cover(const std::filesystem::path& copy, engine::StopToken stop = {});

 private:
  // Fits the decoded picture (let go of once fitted), writes it to the cache and measures it.
  static void FitAndStore(Prepared& prepared, PictureFile::Decoded&& decoded, int folder,
                          const engine::StopToken& stop);
};

}  // namespace game
