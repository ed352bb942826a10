// The list of every play request the silent backend received, in order, so tests and headless
// runs can check what would have been heard.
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
  void Record(PlayRecord record) { played_.push_back(std::move(record)); }
  const std::vector<PlayRecord>& played() const { return played_; }
  int Count(std::string_view clip) const;
  void Clear() { played_.clear(); }

 private:
  std::vector<PlayRecord> played_;
};

}  // namespace engine
