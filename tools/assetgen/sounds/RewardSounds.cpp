// The reward sounds: coins received and a star popping in.
#include <array>

#include "tools/assetgen/sounds/Effects.h"
#include "tools/assetgen/sounds/Envelope.h"
#include "tools/assetgen/sounds/Levels.h"
#include "tools/assetgen/sounds/Sparkle.h"
#include "tools/assetgen/sounds/Voices.h"
#include "tools/assetgen/sounds/Wavetable.h"

namespace assetgen::sound {

// A cascade of coins climbing a C major arpeggio, each a little louder, glitter on top.
Samples GoldSound() {
  constexpr double kSeconds = 0.6;
  struct Drop {
    double at;
    int note;
    float level;
  };
  static constexpr std::array<Drop, 5> kDrops = {
      {{0.0, 79, 0.6f}, {0.055, 84, 0.7f}, {0.11, 88, 0.8f}, {0.17, 91, 0.9f}, {0.24, 96, 1.0f}}};  // G5 … C7
  Samples out(SampleCount(kSeconds), 0.0f);
  for (const Drop& drop : kDrops) MixInto(out, Coin(NoteHz(drop.note), kSeconds - drop.at), drop.at, drop.level);
  AddSparkle(out, {0.05, 0.42, 7, 0.35, 0x601Du});
  FinishEffect(out, kEffectPeakDbfs);
  return out;
}

// A quick rising "bloop" as the star appears, then a bell on E6 with its fifth, and sparkle.
Samples StarSound() {
  constexpr double kSeconds = 0.5;
  Samples out(SampleCount(kSeconds), 0.0f);
  Phase pop;
  const size_t popLength = SampleCount(0.06);
  for (size_t i = 0; i < popLength; ++i) {
    const double t = SecondsAt(i);
    const double hz = 420 + 700 * Rise(t, 0.025);
    out[i] = static_cast<float>(0.5 * Rise(t, 0.002) * Decay(t, 0.014) * Sine(pop.Advance(hz)));
  }
  MixInto(out, Bell(NoteHz(88), kSeconds - 0.015), 0.015, 0.8f);   // E6
  MixInto(out, Bell(NoteHz(95), kSeconds - 0.045), 0.045, 0.35f);  // B6
  AddSparkle(out, {0.06, 0.34, 6, 0.3, 0x57A2u});
  FinishEffect(out, kEffectPeakDbfs);
  return out;
}

}  // namespace assetgen::sound
