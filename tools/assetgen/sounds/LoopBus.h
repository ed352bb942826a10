#pragma once

#include <cstdint>

#include "tools/assetgen/sounds/Reverb.h"
#include "tools/assetgen/sounds/Signal.h"

namespace assetgen::sound {

// The music's mix bus: a stereo loop of fixed length in which whatever runs past the end carries
// on from the start, so tails cross the loop point just as they do when the track repeats.
class LoopBus {
 public:
  explicit LoopBus(size_t length);

  // Adds a mono sound from sample `start` on (wrapped into the loop, so it may be negative),
  // panned from -1 (left) to 1 (right) at constant power, with `send` of it going to the reverb.
  void Add(const Samples& sound, int64_t start, float gain, float pan, float send);
  // Mixes in the reverb of everything sent, as it sounds once the loop has been playing a while:
  // the reverb hears the loop's last `warmupSeconds` before it starts on the first sample.
  void AddReverb(Reverb& reverb, float wet, double warmupSeconds);

  Samples& left() { return left_; }
  Samples& right() { return right_; }

 private:
  size_t Wrap(int64_t sample) const;

  Samples left_, right_, send_;
};

}  // namespace assetgen::sound
