// The latest play requests the silent backend received, in order, so tests and headless runs can
// check what would have been heard. Only a window of the latest is kept: a day of headless play
// makes millions.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct PlayRecord {
  std::string clip;  // the clip's name
  bool oneShot = false;
  bool loop = false;
  float volume = 1;  // effective: 0 when muted
  bool muted = false;
  double time = 0;  // game time of the request
};

class AudioRecorder {
 public:
  // Far more than any test looks back over.
  static constexpr size_t kKept = 4096;

  void Record(PlayRecord record);
  // At least the latest kKept requests (all of them until there were more), oldest first.
  const std::vector<PlayRecord>& played() const { return played_; }
  int Count(std::string_view clip) const;
  void Clear() { played_.clear(); }

 private:
  std::vector<PlayRecord> played_;
};

}  // namespace engine
