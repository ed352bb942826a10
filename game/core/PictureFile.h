// Responsible for reading a picture file from outside the asset folders without trusting it: only
// a regular PNG or JPEG file, read from the file that was opened (never through a final link, and
// never waiting on a FIFO), its size and pixel count checked from its header before anything is
// decoded, its decoding bounded in work and stopped when asked, a JPEG cut short refused instead of
// shown half grey, and a camera photo turned upright as its EXIF orientation says.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/StopToken.h"

struct SDL_RWops;
struct SDL_Surface;

namespace game {

class PictureFile {
 public:
  static constexpr std::uintmax_t kMaxBytes = 100'000'000;
  static constexpr std::int64_t kMaxPixels = 50'000'000;
  // A photo has one scan, or about ten when progressive; a file asking for much more decoding than
  // that (pixels x scans or interlace passes) is refused as damaged.
  static constexpr int kMaxScans = 100;
  static constexpr std::int64_t kMaxDecodingWork = 10 * kMaxPixels;

  // Stored by number in the pictures' index: new kinds go at the end.
  enum class Problem { None, Missing, Unreadable, NotAPicture, TooManyBytes, TooManyPixels, Damaged, Link, Stopped };

  struct Header {
    Problem problem = Problem::NotAPicture;
    int width = 0;
    int height = 0;
    int orientation = 1;  // EXIF: 1 upright, 3 upside down, 6 and 8 turned a quarter, 2, 4, 5, 7 mirrored
  };

  // Frees its surface.
  struct Decoded {
    Problem problem = Problem::None;
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> picture{nullptr, nullptr};
    // The opened file's size and time, and its bytes when it was read.
    std::uintmax_t bytes = 0;
    std::int64_t modifiedNs = 0;
    std::vector<std::uint8_t> data;
  };

  // The kind and size of the picture in stream from its header alone (the stream is left where it
  // was): None for a PNG or a JPEG within the limits.
  static Header Probe(SDL_RWops* stream);
  // Probe, and for a JPEG whether its data reaches the end marker (reading it all): what is known
  // of the picture before decoding it. The stream is left where it was.
  static Header Inspect(SDL_RWops* stream);
  // What a decode is for: a picture to be centre-cropped and scaled to width x height needs no
  // more pixels than that crop at that size, so a large JPEG is decoded scaled down (0: whole).
  struct FitFor {
    int width;
    int height;
  };

  // The picture decoded after every check, and upright; a surface only when the problem is None.
  // Stopped as soon as stop is asked for (between rows and scans). Touches no engine state, so it
  // may run on any thread.
  static Decoded Load(const std::filesystem::path& file, engine::StopToken stop = {}, FitFor fit = {0, 0});
  // The same for name inside the open folder.
  static Decoded LoadAt(int folder, const std::string& name, engine::StopToken stop = {}, FitFor fit = {0, 0});

  // A few friendly words on why a file was refused, to follow its name: "is not a PNG or JPEG".
  static std::string_view Why(Problem problem);

 private:
  static Header ProbePng(SDL_RWops* stream);
  static Header ProbeJpeg(SDL_RWops* stream);
  // Whether the JPEG's compressed data reaches its end marker.
  static bool JpegComplete(SDL_RWops* stream);
  // Checks the file's bytes and decodes them.
  static void Decode(Decoded& decoded, engine::StopToken stop, FitFor fit);
};

}  // namespace game
