/*
 * Mixes mono sounds into a circular stereo loop and a parallel mono send. Add fills all three
 * buffers, wrapping at the end; AddReverb then reads the send and adds its reverb to both sides,
 * so it belongs after the last Add.
 */
#include "tools/assetgen/sounds/LoopBus.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetgen::sound {

LoopBus::LoopBus(size_t length) : left_(length, 0.0f), right_(length, 0.0f), send_(length, 0.0f) {}

size_t LoopBus::Wrap(int64_t sample) const {
  const auto length = static_cast<int64_t>(left_.size());
  // C++ remainders keep the sign, hence the added length: with length 100, sample -3 gives -3,
  // then 97.
  return static_cast<size_t>(((sample % length) + length) % length);
}

void LoopBus::Add(const Samples& sound, int64_t start, float gain, float pan, float send) {
  if (left_.empty()) return;
  // Centre is pi / 4, about 0.707 per side; the squared gains sum to gain squared at any pan.
  const double angle = (std::clamp(pan, -1.0f, 1.0f) + 1) * std::numbers::pi / 4;
  const auto toLeft = static_cast<float>(gain * std::cos(angle));
  const auto toRight = static_cast<float>(gain * std::sin(angle));
  const float toSend = gain * send;
  // In runs up to the loop's end, then on from its start.
  size_t at = Wrap(start);
  for (size_t done = 0; done < sound.size();) {
    const size_t run = std::min(sound.size() - done, left_.size() - at);
    const float* in = sound.data() + done;
    float* outLeft = left_.data() + at;
    float* outRight = right_.data() + at;
    float* outSend = send_.data() + at;
    for (size_t i = 0; i < run; ++i) {
      outLeft[i] += toLeft * in[i];
      outRight[i] += toRight * in[i];
      outSend[i] += toSend * in[i];
    }
    done += run;
    at = 0;
  }
}

void LoopBus::AddReverb(Reverb& reverb, float wet, double warmupSeconds) {
  if (send_.empty()) return;
  const size_t warmup = SampleCount(warmupSeconds);
  float l = 0, r = 0;
  // Output is discarded here; this just fills the reverb's state with the loop's tail.
  for (size_t i = 0; i < warmup; ++i)
    reverb.Process(send_[Wrap(static_cast<int64_t>(i) - static_cast<int64_t>(warmup))], l, r);
  for (size_t i = 0; i < send_.size(); ++i) {
    reverb.Process(send_[i], l, r);
    left_[i] += wet * l;
    right_[i] += wet * r;
  }
}

}  // namespace assetgen::sound
