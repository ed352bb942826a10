// Writes the whole content of one file atomically on a thread of its own, so that a frame never
// waits on the disk. Contents are written in the order handed over; one still waiting when a newer
// one comes is skipped, since the newer holds all of it.
#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace engine {

class FileSaver {
 public:
  explicit FileSaver(std::filesystem::path path);
  ~FileSaver();  // writes what is still waiting, then stops its thread
  FileSaver(const FileSaver&) = delete;
  FileSaver& operator=(const FileSaver&) = delete;

  // Hands over the file's new content and returns at once (once it is written, on a build
  // without threads).
  void Save(std::string content);
  // Waits until everything handed over is written; returns the last write's error, empty on success.
  std::string Wait();
  // The last write's error (empty on success) once everything handed over is written; none while
  // something is still waiting or being written.
  std::optional<std::string> Finished() const;

 private:
  void Run();
  void WriteNext(std::unique_lock<std::mutex>& lock);

  const std::filesystem::path path_;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::optional<std::string> waiting_;
  bool writing_ = false;
  bool stopping_ = false;
  std::string lastError_;
  std::thread thread_;  // started by the first Save
};

}  // namespace engine
