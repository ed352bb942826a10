/*
 * Layers a rendered sound onto a buffer by adding, without resizing it; a negative start counts as
 * zero.
 */
#include "tools/assetgen/sounds/Signal.h"

#include <algorithm>

namespace assetgen::sound {

void MixInto(Samples& out, const Samples& sound, double startSeconds, float gain) {
  const size_t start = SampleCount(startSeconds);
  // Also keeps the subtraction below from wrapping around.
  if (start >= out.size()) return;
  const size_t count = std::min(sound.size(), out.size() - start);
  for (size_t i = 0; i < count; ++i) out[start + i] += gain * sound[i];
}

}  // namespace assetgen::sound
