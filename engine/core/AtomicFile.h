// Replacing a file's whole content so that a crash at any moment leaves either the old content or
// the new one, and so that nothing planted in the folder (a link, a stale temporary) is written through.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// The system calls a save makes to write, flush (the data, then the folder) and rename, so that a
// test can see their order and make one of them fail. Each returns what the system call does.
struct AtomicFileCalls {
  std::function<long(int fd, const char* data, std::size_t size)> write;
  std::function<int(int fd)> fsync;
  std::function<int(const char* from, const char* to)> rename;
};
// The system's own calls.
AtomicFileCalls SystemFileCalls();
// Every save from now on makes these calls; returns the ones it made before. Only while no other
// thread is saving.
AtomicFileCalls ReplaceAtomicFileCalls(AtomicFileCalls calls);

// Writes data to a new temporary beside the file (a unique name, created exclusively, never
// through a link), flushes it to disk and renames it over the file. When the file is a symbolic
// link, the link's final target is the file replaced and the link stays. Creates the file's folder
// when missing. Returns an error message, empty on success; on failure nothing is left behind.
std::string WriteFileAtomically(const std::filesystem::path& path, std::string_view data);

// Removes temporaries that a killed process left beside the file (only regular files of the
// temporary's name pattern, never anything a link points to).
void RemoveStaleTemporaries(const std::filesystem::path& path);

}  // namespace engine
