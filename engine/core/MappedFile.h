// A file's bytes mapped into memory, read-only in effect: read straight from the page cache, with
// no copy. The mapping is private, so a write through it changes only this process's copy.
// Only for files that are replaced by a rename, never rewritten in place: a mapped file that
// shrinks under the reader would fault.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>

namespace engine {

class MappedFile {
 public:
  // Null when the path is no regular file, is empty, or cannot be opened or mapped.
  static std::shared_ptr<const MappedFile> Open(const std::filesystem::path& path);
  ~MappedFile();
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;

  const uint8_t* data() const { return data_; }
  size_t size() const { return size_; }

 private:
  MappedFile(uint8_t* data, size_t size) : data_(data), size_(size) {}
  uint8_t* data_;
  size_t size_;
};

}  // namespace engine
