// One running game per data folder: an exclusive lock on a file in the folder, held for the life
// of this object, so that two instances never write the same settings at once.
#pragma once

#include <filesystem>
#include <string>

namespace engine::Platform {

class DataFolderLock {
 public:
  enum class Outcome {
    Held,        // this process has the folder
    InUse,       // another process holds it
    Unwritable,  // no lock file can be made there: nothing can be saved in it either
  };

  // Creates the folder when missing and takes the lock without waiting.
  explicit DataFolderLock(const std::filesystem::path& folder);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  Outcome outcome() const { return outcome_; }
  // Why it is InUse or Unwritable; for Held, set when the file system refused the lock itself
  // (the folder is used unguarded).
  const std::string& problem() const { return problem_; }

  static constexpr const char* kFileName = "quilvane.lock";

 private:
  Outcome outcome_ = Outcome::Unwritable;
  std::string problem_;
  int fd_ = -1;
};

}  // namespace engine::Platform
