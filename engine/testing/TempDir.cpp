/*
 * Creates a uniquely named folder and removes it on destruction.
 */
#include "engine/testing/TempDir.h"

#include <cstdlib>
#include <string>
#include <system_error>

namespace engine::testing {

TempDir::TempDir(std::string_view prefix) {
  // mkdtemp writes the final name over the X's, so it needs a mutable buffer.
  std::string pattern = (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
  if (char* made = mkdtemp(pattern.data())) path_ = made;
}

TempDir::~TempDir() {
  std::error_code ignored;
  // The path is empty when creation failed.
  if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

}  // namespace engine::testing
