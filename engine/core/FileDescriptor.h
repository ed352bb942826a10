// A file descriptor with one owner, closed when the owner goes, and the loops that read or write
// through a descriptor whole, across short counts and interrupted calls.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string_view>
#include <utility>

namespace engine {

class UniqueFd {
 public:
  UniqueFd() = default;
  explicit UniqueFd(int fd) : fd_(fd) {}
  ~UniqueFd() { Close(); }
  UniqueFd(UniqueFd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  UniqueFd& operator=(UniqueFd&& other) noexcept {
    if (this != &other) {
      Close();
      fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
  }
  UniqueFd(const UniqueFd&) = delete;
  UniqueFd& operator=(const UniqueFd&) = delete;

  int get() const { return fd_; }
  explicit operator bool() const { return fd_ >= 0; }
  // Closes now; false when close reports an error (a write that failed late), with errno set.
  bool Close();

 private:
  int fd_ = -1;
};

// False on an error, with errno set.
bool WriteAll(int fd, std::string_view data);
// Exactly size bytes from offset; false on an error or when the file ends first.
bool ReadExactlyAt(int fd, void* into, size_t size, off_t offset);

}  // namespace engine
