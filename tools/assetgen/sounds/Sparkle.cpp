/*
 * Scatters short struck pings over a time span, with timing, pitch and level drawn in that order
 * from one seeded noise stream. Adding or reordering a draw changes the whole scatter.
 */
#include "tools/assetgen/sounds/Sparkle.h"

#include <array>

#include "tools/assetgen/sounds/Noise.h"
#include "tools/assetgen/sounds/Voices.h"

namespace assetgen::sound {

void AddSparkle(Samples& out, const SparkleSpread& spread) {
  // Notes of a major pentatonic scale from C7 up: bright, and never sour against a major chord.
  static constexpr std::array<int, 8> kNotes = {96, 98, 100, 103, 105, 108, 110, 112};
  const std::array<Partial, 2> partials = {{{1.0, 1.0, 0.03}, {2.01, 0.25, 0.015}}};
  Noise noise(spread.seed);
  for (int i = 0; i < spread.pings; ++i) {
    const double along = spread.pings > 1 ? static_cast<double>(i) / (spread.pings - 1) : 0;
    const double jitter = 0.5 * (noise.Next() + 1) / spread.pings;
    // Ten pings from 0.4 to 1.2 s put the last one between 1.08 and 1.16 s.
    const double at = spread.fromSeconds + (spread.toSeconds - spread.fromSeconds) * (along * 0.85 + jitter);
    const int note = kNotes[static_cast<size_t>((noise.Next() + 1) * 0.5 * kNotes.size()) % kNotes.size()];
    // The random factor runs from 0.6 to 1.
    const double level = spread.level * (1 - 0.67 * along) * (0.8 + 0.2 * noise.Next());
    MixInto(out, Struck(NoteHz(note), partials, 0.0008, 0.18), at, static_cast<float>(level));
  }
}

}  // namespace assetgen::sound
