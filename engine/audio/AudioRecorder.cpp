#include "engine/audio/AudioRecorder.h"

#include <algorithm>

namespace engine {

int AudioRecorder::Count(std::string_view clip) const {
  return static_cast<int>(
      std::count_if(played_.begin(), played_.end(), [&](const PlayRecord& r) { return r.clip == clip; }));
}

}  // namespace engine
