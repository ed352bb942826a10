// A folder of files the game made and can make again (rasterised art, say), kept safe from what
// else may be put there: every folder below its base is reached without following a link, entries
// are read only when they are regular files, written under a fresh temporary that is created
// exclusively and renamed into place, and a clean-up removes only the game's own temporaries.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/FileDescriptor.h"

namespace engine {

class CacheFolder {
 public:
  // The folder relative (one or more plain names) below base, each created when missing. base is
  // taken as it is (the player may keep the data folder elsewhere through a link); a folder below
  // it that is a link, or no folder, is refused. Null with error set when it cannot be had.
  static std::shared_ptr<CacheFolder> Open(const std::filesystem::path& base, const std::filesystem::path& relative,
                                           std::string& error);

  const std::filesystem::path& path() const { return path_; }

  struct Entry {
    UniqueFd fd;
    size_t size = 0;
  };
  // The entry called name, opened for reading when it is a regular file (never through a link,
  // never waiting on a FIFO); none when it is missing or anything else.
  std::optional<Entry> OpenEntry(const std::string& name) const;

  // Makes name hold parts, one after the other: written to a new temporary and renamed over
  // whatever name was (a link there is replaced, its target left alone). Returns an error
  // message, empty on success; on failure the temporary is removed.
  std::string Replace(const std::string& name, std::span<const std::string_view> parts) const;

  // Removes the temporaries a run that was killed left behind: regular files with a
  // temporary's name, nothing else.
  void RemoveStaleTemporaries() const;

 private:
  CacheFolder(UniqueFd fd, std::filesystem::path path) : fd_(std::move(fd)), path_(std::move(path)) {}

  UniqueFd fd_;
  std::filesystem::path path_;
};

}  // namespace engine
