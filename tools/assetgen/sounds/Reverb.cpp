/*
 * Builds a stereo tail from a mono send by running the same input through two separate sets of
 * delay lines, one per side. In each set the combs work in parallel and their summed output passes
 * through the all-passes in turn. The constructor gives the delay buffers their lengths, which
 * `Run` relies on when it indexes them. The echoes live in those buffers between calls, so samples
 * must be fed in time order.
 */
#include "tools/assetgen/sounds/Reverb.h"

#include <algorithm>

namespace assetgen::sound {
namespace {

// Mutually prime delay lengths in samples at 44100 Hz; the right side is a little longer, which
// decorrelates the two sides and gives the width.
constexpr std::array<size_t, 8> kCombLengths = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::array<size_t, 4> kAllPassLengths = {556, 441, 341, 225};
constexpr size_t kStereoSpread = 23;
constexpr float kInputGain = 0.015f;
constexpr float kAllPassFeedback = 0.5f;

}  // namespace

// Feedback ends up between 0.7 and 0.98, below 1 so the combs die away; a room size of 0.5 gives
// 0.84.
Reverb::Reverb(double roomSize, double damping)
    : feedback_(static_cast<float>(0.7 + 0.28 * std::clamp(roomSize, 0.0, 1.0))),
      damping_(static_cast<float>(0.4 * std::clamp(damping, 0.0, 1.0))) {
  for (size_t i = 0; i < kCombLengths.size(); ++i) {
    left_.combs[i].buffer.assign(kCombLengths[i], 0);
    right_.combs[i].buffer.assign(kCombLengths[i] + kStereoSpread, 0);
  }
  for (size_t i = 0; i < kAllPassLengths.size(); ++i) {
    left_.allPasses[i].buffer.assign(kAllPassLengths[i], 0);
    right_.allPasses[i].buffer.assign(kAllPassLengths[i] + kStereoSpread, 0);
  }
}

void Reverb::Process(float in, float& left, float& right) {
  left = Run(left_, in * kInputGain);
  right = Run(right_, in * kInputGain);
}

float Reverb::Run(Side& side, float in) const {
  float out = 0;
  for (Comb& comb : side.combs) {
    float& slot = comb.buffer.data()[comb.index];
    const float delayed = slot;
    comb.lowPassed = delayed * (1 - damping_) + comb.lowPassed * damping_;
    slot = in + comb.lowPassed * feedback_;
    if (++comb.index == comb.buffer.size()) comb.index = 0;
    out += delayed;
  }
  for (AllPass& pass : side.allPasses) {
    float& slot = pass.buffer.data()[pass.index];
    const float delayed = slot;
    slot = out + delayed * kAllPassFeedback;
    if (++pass.index == pass.buffer.size()) pass.index = 0;
    // This needs the incoming `out`, so it has to follow the write to `slot`.
    out = delayed - out;
  }
  return out;
}

}  // namespace assetgen::sound
