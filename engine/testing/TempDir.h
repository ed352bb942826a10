// A fresh folder under the system's temporary folder, removed with everything in it when done.
#pragma once

#include <filesystem>
#include <string_view>

namespace engine::testing {

class TempDir {
 public:
  explicit TempDir(std::string_view prefix = "quilvane-test");
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace engine::testing
