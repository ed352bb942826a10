// The units every sound generator shares: 44100 samples a second, float samples in [-1, 1],
// pitches in equal temperament with A4 (MIDI note 69) at 440 Hz.
#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

namespace assetgen::sound {

inline constexpr int kSampleRate = 44100;
inline constexpr double kSampleSeconds = 1.0 / kSampleRate;

using Samples = std::vector<float>;

inline size_t SampleCount(double seconds) {
  return seconds <= 0 ? 0 : static_cast<size_t>(std::lround(seconds * kSampleRate));
}
inline double SecondsAt(size_t sample) { return static_cast<double>(sample) * kSampleSeconds; }
inline double NoteHz(double midiNote) { return 440.0 * std::exp2((midiNote - 69.0) / 12.0); }

// Adds `sound` times `gain` into `out` from `startSeconds` on; what would run past the end is dropped,
// so callers size `out` to hold the tails they want.
void MixInto(Samples& out, const Samples& sound, double startSeconds, float gain);

}  // namespace assetgen::sound
