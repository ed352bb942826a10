#include "engine/render/PngFile.h"

#include <SDL_image.h>
#include <sys/stat.h>

#include "engine/core/AtomicFile.h"
#include "engine/core/FileRead.h"

namespace engine {
namespace {

std::string& Buffer(SDL_RWops* stream) { return *static_cast<std::string*>(stream->hidden.unknown.data1); }

// An SDL stream that appends whatever is written to a string.
SDL_RWops* OpenStringWriter(std::string& buffer) {
  SDL_RWops* stream = SDL_AllocRW();
  if (!stream) return nullptr;
  stream->type = SDL_RWOPS_UNKNOWN;
  stream->hidden.unknown.data1 = &buffer;
  stream->size = [](SDL_RWops* s) -> Sint64 { return static_cast<Sint64>(Buffer(s).size()); };
  // Only asking where it is, which is always the end, is supported.
  stream->seek = [](SDL_RWops* s, Sint64 offset, int whence) -> Sint64 {
    if (offset != 0 || whence == RW_SEEK_SET) return SDL_SetError("a PNG being encoded cannot seek");
    return static_cast<Sint64>(Buffer(s).size());
  };
  stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  stream->write = [](SDL_RWops* s, const void* data, size_t size, size_t count) -> size_t {
    Buffer(s).append(static_cast<const char*>(data), size * count);
    // SDL's write callback reports objects, not bytes; returning size * count would break callers
    // that compare the result with count.
    return count;
  };
  stream->close = [](SDL_RWops* s) -> int {
    SDL_FreeRW(s);
    return 0;
  };
  return stream;
}

}  // namespace

std::string SavePng(SDL_Surface* picture, const std::filesystem::path& file) {
  std::error_code ec;
  const std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
  if (!std::filesystem::is_directory(folder, ec)) return "no folder " + folder.string();
  // The write renames a new file over the path: whatever is not a regular file there would be
  // replaced (a FIFO a script reads, /dev/full for a root user) rather than written to.
  struct stat existing {};
  if (::stat(file.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode))
    return std::string("is ") + DescribeFileKind(existing.st_mode) +
           ", not a regular file; only a new or regular file is written";
  std::string png;
  SDL_RWops* stream = OpenStringWriter(png);
  if (!stream) return std::string("cannot encode a PNG: ") + SDL_GetError();
  if (IMG_SavePNG_RW(picture, stream, /*freedst=*/1) != 0) return std::string("cannot encode a PNG: ") + IMG_GetError();
  return WriteFileAtomically(file, png);
}

}  // namespace engine
