#include "engine/audio/AudioRecorder.h"

#include <algorithm>

namespace engine {

void AudioRecorder::Record(PlayRecord record) {
  // Dropping the oldest half at a time keeps each request's cost constant on average.
  if (played_.size() >= 2 * kKept) played_.erase(played_.begin(), played_.end() - kKept);
  played_.push_back(std::move(record));
}

int AudioRecorder::Count(std::string_view clip) const {
  return static_cast<int>(
      std::count_if(played_.begin(), played_.end(), [&](const PlayRecord& r) { return r.clip == clip; }));
}

}  // namespace engine
