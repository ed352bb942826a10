// Responsible for the files the game keeps in a folder that the player (or anything else) may
// change under it: nothing is followed through a link, a file is written under a unique new name
// and renamed into place, what blocks a name is moved aside instead of being written through, and
// a file is read only from the regular file that was opened, so a FIFO or device never blocks.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace engine {

class SafeFile {
 public:
  // An open descriptor, closed with this object.
  class Fd {
   public:
    Fd() = default;
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd();
    Fd(Fd&& other) noexcept : fd_(other.release()) {}
    Fd& operator=(Fd&& other) noexcept;
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    int release();

   private:
    int fd_ = -1;
  };

  // What a folder entry is, as the entry itself says (a link is a link, not its target).
  struct Entry {
    std::string name;
    bool regular = false;
    bool folder = false;
    std::uintmax_t bytes = 0;
    std::int64_t modifiedNs = 0;
  };

  struct Contents {
    int error = 0;         // errno, 0 when read
    bool regular = false;  // false: a link, FIFO, device or folder, never read
    std::uintmax_t bytes = 0;
    std::int64_t modifiedNs = 0;
    std::vector<std::uint8_t> data;  // empty when over the limit
  };

  // A folder, following links (the player may keep the folder anywhere); errno in error.
  static Fd OpenFolder(const std::filesystem::path& folder, int& error);
  // The folder called name inside `in`, never through a link: made when missing, and whatever
  // else has the name (a file, a link) is moved aside first.
  static Fd OpenOwnFolder(int in, const std::string& name, int& error);

  // Every entry but "." and ".."; error is errno when the folder cannot be read to its end.
  static std::vector<Entry> List(int folder, int& error);
  // The entry name in folder, or one with an empty name when there is none.
  static Entry Look(int folder, const std::string& name);

  // The regular file name (a path relative to folder, or absolute) read whole, opened without
  // following a final link and without waiting on a FIFO; nothing is read beyond maxBytes.
  static Contents Read(int folder, const std::string& name, std::uintmax_t maxBytes);

  // Writes data to a new temporary in folder and renames it to name: a link of that name is
  // replaced, never written through, and a folder of that name is moved aside. errno or 0.
  static int Replace(int folder, const std::string& name, std::span<const std::uint8_t> data);
  // Writes data as name only when nothing has that name (EEXIST then). errno or 0.
  static int CreateNew(int folder, const std::string& name, std::span<const std::uint8_t> data);
  // Removes name when it is a regular file; a link, folder or anything else stays.
  static bool RemoveRegular(int folder, const std::string& name);
  // Whether name is a temporary that Replace made in another process (one killed before it had
  // renamed it): this process's own may still be being written.
  static bool IsLeftBehind(const std::string& name);
  // Renames name to "name.moved-N" with the first N that is free. errno or 0.
  static int MoveAside(int folder, const std::string& name);
};

}  // namespace engine
