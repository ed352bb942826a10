/*
 * Turns a picture file into an upright surface or a reason for refusing it. LoadAt reads the bytes
 * once, and Decode checks and decodes that same buffer, so a file changed meanwhile cannot slip
 * past the checks. The header is walked first without decoding pixels; then the decoder runs
 * within a budget, and the size it delivers is compared with the one the header gave. The helpers
 * share one stream and each moves its position, so their order matters; Probe and Inspect put it
 * back at the end.
 */
#include "game/core/PictureFile.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>

#include <array>
#include <cerrno>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/platform/SafeFile.h"
#include "engine/render/JpegFile.h"
#include "engine/render/PictureDecode.h"
#include "game/core/PictureFit.h"

namespace game {
namespace {

using Problem = PictureFile::Problem;

// Closes the stream whatever way the reading ends.
struct StreamCloser {
  void operator()(SDL_RWops* stream) const {
    if (stream) SDL_RWclose(stream);
  }
};
using Stream = std::unique_ptr<SDL_RWops, StreamCloser>;

// A short read counts as failure, so callers never go on with a half-filled buffer.
bool ReadBytes(SDL_RWops* stream, uint8_t* into, size_t count) { return SDL_RWread(stream, into, 1, count) == count; }

int BigEndian16(const uint8_t* p) { return (p[0] << 8) | p[1]; }
// The top byte is widened before the shift, as a value of 0x80 or more would not fit in an int. FF
// FF FF FF gives 4294967295, not a negative number.
int64_t BigEndian32(const uint8_t* p) { return (static_cast<int64_t>(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3]; }

PictureFile::Header Sized(int64_t width, int64_t height) {
  if (width <= 0 || height <= 0) return {Problem::Damaged, 0, 0};
  // Divided, not multiplied: a PNG's 32-bit sides would overflow the product.
  if (width > PictureFile::kMaxPixels / height) return {Problem::TooManyPixels, 0, 0};
  // Both sides are now at most 50,000,000 and fit in an int. At a height of 5000 the limit is
  // 10000: a width of 10000 passes and 10001 does not.
  return {Problem::None, static_cast<int>(width), static_cast<int>(height)};
}

// The start of frame markers that carry the picture's size (C4, C8 and CC are not frames).
bool IsStartOfFrame(uint8_t marker) {
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Moves to the next marker of a JPEG's header and returns it, or 0 at the end of the data.
uint8_t NextMarker(SDL_RWops* stream) {
  uint8_t byte = 0;
  // Has to be called exactly at a marker: any byte other than 0xFF gives 0, which callers treat as
  // damage. FF FF E1 returns E1.
  if (!ReadBytes(stream, &byte, 1) || byte != 0xFF) return 0;
  while (byte == 0xFF)  // fill bytes
    if (!ReadBytes(stream, &byte, 1)) return 0;
  return byte;
}

// Skips the segment whose length field comes next; false when it cannot.
bool SkipSegment(SDL_RWops* stream) {
  std::array<uint8_t, 2> length{};
  // The length counts its own two bytes, so 16 means 14 more to skip. A value below 2 would move
  // the stream backwards and could make the walk loop.
  if (!ReadBytes(stream, length.data(), length.size()) || BigEndian16(length.data()) < 2) return false;
  return SDL_RWseek(stream, BigEndian16(length.data()) - 2, RW_SEEK_CUR) >= 0;
}

// The orientation (1 to 8) that an APP1 segment's EXIF data gives, or 1 for none.
int ExifOrientation(const std::vector<uint8_t>& segment) {
  // The length is given because the text holds zero bytes; without it the view would end after
  // "Exif".
  constexpr std::string_view kExif("Exif\0\0", 6);
  // The 8 extra bytes are the TIFF header, read below without further checks.
  if (segment.size() < kExif.size() + 8 ||
      std::string_view(reinterpret_cast<const char*>(segment.data()), kExif.size()) != kExif)
    return 1;
  const uint8_t* tiff = segment.data() + kExif.size();
  const size_t size = segment.size() - kExif.size();
  const bool little = tiff[0] == 'I' && tiff[1] == 'I';
  if (!little && !(tiff[0] == 'M' && tiff[1] == 'M')) return 1;
  // Neither reader checks bounds: each use needs its own size test beforehand.
  const auto u16 = [&](size_t at) { return little ? tiff[at] | (tiff[at + 1] << 8) : (tiff[at] << 8) | tiff[at + 1]; };
  const auto u32 = [&](size_t at) {
    return little ? static_cast<size_t>(u16(at)) | (static_cast<size_t>(u16(at + 2)) << 16)
                  : (static_cast<size_t>(u16(at)) << 16) | static_cast<size_t>(u16(at + 2));
  };
  const size_t directory = u32(4);
  // Written as a subtraction after the first test, so a huge offset cannot wrap round. Offsets
  // count from the TIFF header, not from the segment's start.
  if (directory > size || size - directory < 2) return 1;
  const int entries = u16(directory);
  for (int k = 0; k < entries; ++k) {
    // Entries are 12 bytes each and follow a two-byte count: with the directory at 8, entry 2
    // starts at 8 + 2 + 24 = 34.
    const size_t entry = directory + 2 + 12 * static_cast<size_t>(k);
    if (entry + 12 > size) return 1;
    if (u16(entry) == 0x0112) {  // Orientation, a short
      // The value field starts 8 bytes into the entry, and a short sits in its first two bytes in
      // either byte order. A value outside 1 to 8 counts as upright.
      const int value = u16(entry + 8);
      return value >= 1 && value <= 8 ? value : 1;
    }
  }
  return 1;
}

// The picture turned upright as an EXIF orientation says, as a new RGBA32 surface; null when
// memory runs out.
SDL_Surface* Upright(SDL_Surface* picture, int orientation) {
  // With every pixel 4 bytes wide, the loop below can copy whole pixels as Uint32 whatever format
  // the decoder gave. The source surface stays the caller's to free.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgba) return nullptr;
  const int w = rgba->w, h = rgba->h;
  const bool quarter = orientation >= 5;  // width and height swap
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, quarter ? h : w, quarter ? w : h, 32, SDL_PIXELFORMAT_RGBA32);
  if (out) {
    // Walks the output and looks up the source of each pixel, so none is left unset. For
    // orientation 6 and a 4 x 3 source the output is 3 x 4, and its pixel (0, 0) comes from source
    // (0, 2): the bottom left corner moves to the top left.
    for (int y = 0; y < out->h; ++y) {
      auto* row =
          reinterpret_cast<Uint32*>(static_cast<uint8_t*>(out->pixels) + static_cast<ptrdiff_t>(y) * out->pitch);
      for (int x = 0; x < out->w; ++x) {
        int sx = x, sy = y;
        switch (orientation) {
          case 2:
            sx = w - 1 - x;
            break;
          case 3:
            sx = w - 1 - x;
            sy = h - 1 - y;
            break;
          case 4:
            sy = h - 1 - y;
            break;
          case 5:
            sx = y;
            sy = x;
            break;
          case 6:
            sx = y;
            sy = h - 1 - x;
            break;
          case 7:
            sx = w - 1 - y;
            sy = h - 1 - x;
            break;
          case 8:
            sx = w - 1 - y;
            sy = x;
            break;
          default:
            break;
        }
        // Rows are found by pitch in bytes, since a surface may pad its rows.
        row[x] = reinterpret_cast<const Uint32*>(static_cast<const uint8_t*>(rgba->pixels) +
                                                 static_cast<ptrdiff_t>(sy) * rgba->pitch)[sx];
      }
    }
  }
  SDL_FreeSurface(rgba);
  return out;
}

bool IsJpeg(const std::vector<uint8_t>& data) { return data.size() >= 2 && data[0] == 0xFF && data[1] == 0xD8; }

}  // namespace

PictureFile::Header PictureFile::ProbePng(SDL_RWops* stream) {
  // The signature, then the IHDR chunk: length, type, width and height.
  std::array<uint8_t, 24> head{};
  // The type sits at byte 12, after 8 bytes of signature and 4 of length. Probe has already tested
  // the signature.
  if (!ReadBytes(stream, head.data(), head.size()) || std::string_view(reinterpret_cast<char*>(&head[12]), 4) != "IHDR")
    return {Problem::Damaged, 0, 0};
  return Sized(BigEndian32(&head[16]), BigEndian32(&head[20]));
}

PictureFile::Header PictureFile::ProbeJpeg(SDL_RWops* stream) {
  if (SDL_RWseek(stream, 2, RW_SEEK_CUR) < 0) return {Problem::Damaged, 0, 0};  // past the start marker
  int orientation = 1;
  for (;;) {
    const uint8_t marker = NextMarker(stream);
    if (marker == 0 || marker == 0xD9 || marker == 0xDA) return {Problem::Damaged, 0, 0};  // no frame before the data
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) continue;                    // markers without a segment
    if (IsStartOfFrame(marker)) {
      std::array<uint8_t, 7> frame{};  // length, precision, height, width
      if (!ReadBytes(stream, frame.data(), frame.size())) return {Problem::Damaged, 0, 0};
      // The height comes before the width in a frame header: bytes 3 and 4, then 5 and 6.
      Header header = Sized(BigEndian16(&frame[5]), BigEndian16(&frame[3]));
      header.orientation = orientation;
      return header;
    }
    // Other data may also use APP1, so the search goes on until one segment gives an orientation
    // other than 1. Only segments before the frame header count.
    if (marker == 0xE1 && orientation == 1) {  // APP1: the camera's EXIF data
      std::array<uint8_t, 2> length{};
      if (!ReadBytes(stream, length.data(), length.size()) || BigEndian16(length.data()) < 2)
        return {Problem::Damaged, 0, 0};
      // A 16-bit length keeps this buffer to 65,533 bytes at most.
      std::vector<uint8_t> segment(static_cast<size_t>(BigEndian16(length.data()) - 2));
      if (!ReadBytes(stream, segment.data(), segment.size())) return {Problem::Damaged, 0, 0};
      orientation = ExifOrientation(segment);
      continue;
    }
    if (!SkipSegment(stream)) return {Problem::Damaged, 0, 0};
  }
}

bool PictureFile::JpegComplete(SDL_RWops* stream) {
  if (SDL_RWseek(stream, 2, RW_SEEK_CUR) < 0) return false;
  // Walk the header segments to the first scan: an embedded thumbnail before it has an end marker
  // of its own.
  for (;;) {
    const uint8_t marker = NextMarker(stream);
    if (marker == 0 || marker == 0xD9) return false;
    if (marker == 0xDA) break;
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) continue;
    if (!SkipSegment(stream)) return false;
  }
  // In the compressed data a 0xFF byte is always followed by 0 or a marker: FF D9 is the end.
  std::vector<uint8_t> chunk(1 << 16);
  // Kept across chunks, so an FF that ends one chunk still pairs with a D9 that starts the next.
  bool afterFF = false;
  for (;;) {
    const size_t got = SDL_RWread(stream, chunk.data(), 1, chunk.size());
    // The data ran out, or a read failed, before the end marker.
    if (got == 0) return false;
    for (size_t k = 0; k < got; ++k) {
      if (afterFF && chunk[k] == 0xD9) return true;
      afterFF = chunk[k] == 0xFF;
    }
  }
}

PictureFile::Header PictureFile::Probe(SDL_RWops* stream) {
  if (!stream) return {Problem::Unreadable, 0, 0};
  const Sint64 start = SDL_RWtell(stream);
  // Starts as NotAPicture, which is what a stream that is neither PNG nor JPEG returns.
  Header header;
  if (IMG_isPNG(stream))
    header = ProbePng(stream);
  else if (IMG_isJPG(stream))
    header = ProbeJpeg(stream);
  SDL_RWseek(stream, start, RW_SEEK_SET);
  return header;
}

PictureFile::Header PictureFile::Inspect(SDL_RWops* stream) {
  Header header = Probe(stream);
  // A PNG is judged by its header alone; only a JPEG is read through to its end.
  if (header.problem != Problem::None || !IMG_isJPG(stream)) return header;
  const Sint64 start = SDL_RWtell(stream);
  if (!JpegComplete(stream)) header = {Problem::Damaged, 0, 0};
  SDL_RWseek(stream, start, RW_SEEK_SET);
  return header;
}

PictureFile::Decoded PictureFile::Load(const std::filesystem::path& file, engine::StopToken stop, FitFor fit) {
  // AT_FDCWD makes a relative path count from the working directory; an absolute one is used as it
  // is.
  return LoadAt(AT_FDCWD, file.string(), std::move(stop), fit);
}

PictureFile::Decoded PictureFile::LoadAt(int folder, const std::string& name, engine::StopToken stop, FitFor fit) {
  Decoded decoded;
  engine::SafeFile::Contents contents = engine::SafeFile::Read(folder, name, kMaxBytes);
  // Size and time are copied before the checks, so a refused file reports them too. The data is
  // moved in only after the checks here pass.
  decoded.bytes = contents.bytes;
  decoded.modifiedNs = contents.modifiedNs;
  if (contents.error == ENOENT) {
    decoded.problem = Problem::Missing;
  } else if (contents.error == ELOOP) {
    decoded.problem = Problem::Link;
  } else if (contents.error != 0) {
    decoded.problem = Problem::Unreadable;
  } else if (!contents.regular) {
    decoded.problem = Problem::NotAPicture;  // a folder, a FIFO or a device
  } else if (contents.bytes > kMaxBytes) {
    decoded.problem = Problem::TooManyBytes;
  } else {
    decoded.data = std::move(contents.data);
    Decode(decoded, std::move(stop), fit);
  }
  return decoded;
}

void PictureFile::Decode(Decoded& decoded, engine::StopToken stop, FitFor fit) {
  if (decoded.data.empty()) {
    decoded.problem = Problem::NotAPicture;
    return;
  }
  Header header;
  {
    // The stream only borrows the bytes, and the block closes it before decoding starts. The cast
    // to int holds because LoadAt admits no more than kMaxBytes.
    const Stream stream(SDL_RWFromConstMem(decoded.data.data(), static_cast<int>(decoded.data.size())));
    header = Inspect(stream.get());
  }
  if (header.problem != Problem::None) {
    decoded.problem = header.problem;
    return;
  }
  // The size, in the file's own orientation, that the fitted crop needs.
  const bool quarter = header.orientation >= 5;
  const int uprightWidth = quarter ? header.height : header.width;
  const int uprightHeight = quarter ? header.width : header.height;
  int needWidth = 0, needHeight = 0;
  // The crop is worked out on the upright picture, and the needed size is then turned back to the
  // way the file stores it. For 2800 x 1760 upright and a fit of 1120 x 880, the crop is 2240 x
  // 1760, the scale 0.5 and the need 1400 x 880, or 880 x 1400 if stored on its side. Without a
  // fit both stay 0, which asks for the whole picture.
  const engine::PixelRect crop = PictureFit::CentreCrop(uprightWidth, uprightHeight, fit.width, fit.height);
  if (fit.width > 0 && fit.height > 0 && crop.width > 0) {
    const double scale = static_cast<double>(fit.width) / crop.width;
    needWidth = static_cast<int>(std::ceil((quarter ? uprightHeight : uprightWidth) * scale));
    needHeight = static_cast<int>(std::ceil((quarter ? uprightWidth : uprightHeight) * scale));
  }
  engine::DecodeBudget budget{std::move(stop), kMaxDecodingWork, kMaxScans};
  SDL_Surface* picture = engine::DecodePictureWithin(decoded.data, budget, needWidth, needHeight);
  // The header promised a size (a JPEG scaled in whole eighths); a decoder that gives another has
  // read something else.
  const int eighths =
      IsJpeg(decoded.data) ? engine::JpegScaleEighths(header.width, header.height, needWidth, needHeight) : 8;
  // Rounds up, in 64 bits: at 4 eighths a side of 1001 becomes 501. At 8 eighths, as for every
  // PNG, the side is unchanged.
  const auto scaled = [eighths](int side) {
    return static_cast<int>((static_cast<std::int64_t>(side) * eighths + 7) / 8);
  };
  if (!picture || picture->w != scaled(header.width) || picture->h != scaled(header.height)) {
    SDL_FreeSurface(picture);
    // The decoder marks the budget when it was asked to stop, so an interrupted load is not
    // mistaken for a bad file.
    decoded.problem = budget.stopped ? Problem::Stopped : Problem::Damaged;
    return;
  }
  if (header.orientation != 1) {
    SDL_Surface* upright = Upright(picture, header.orientation);
    SDL_FreeSurface(picture);
    if (!upright) {
      // Turning fails only for want of memory, so the file is not called damaged.
      decoded.problem = Problem::Unreadable;
      return;
    }
    picture = upright;
  }
  // The member starts with a null deleter, so the deleter has to be set together with the surface.
  decoded.picture = {picture, SDL_FreeSurface};
}

// The limits named in these texts repeat kMaxBytes and kMaxPixels and must change with them.
std::string_view PictureFile::Why(Problem problem) {
  switch (problem) {
    case Problem::None:
      return "is fine";
    case Problem::Missing:
      return "is gone";
    case Problem::Unreadable:
      return "cannot be read";
    case Problem::NotAPicture:
      return "is not a PNG or JPEG";
    case Problem::TooManyBytes:
      return "is over 100 MB";
    case Problem::TooManyPixels:
      return "is over 50 megapixels";
    case Problem::Damaged:
      return "is damaged or cut short";
    case Problem::Link:
      return "is a link: put the picture itself in the folder";
    case Problem::Stopped:
      return "was not finished";
  }
  // Reached only by a number outside the enum, which a stored value could hold.
  return "cannot be used";
}

}  // namespace game
