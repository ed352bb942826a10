// The three sounds of a puzzle piece: lifted from the tray, snapped onto the board, flown back.
#include <array>
#include <cmath>

#include "tools/assetgen/sounds/Biquad.h"
#include "tools/assetgen/sounds/Effects.h"
#include "tools/assetgen/sounds/Envelope.h"
#include "tools/assetgen/sounds/Levels.h"
#include "tools/assetgen/sounds/Noise.h"
#include "tools/assetgen/sounds/Voices.h"
#include "tools/assetgen/sounds/Wavetable.h"

namespace assetgen::sound {

// A soft upward "whup": a rounded tone gliding up an octave as the piece leaves the tray, with a
// breath of air under it.
Samples PieceRemovedSound() {
  constexpr double kSeconds = 0.15;
  Samples out(SampleCount(kSeconds), 0.0f);
  Phase phase;
  Noise noise(0xC0FFEEu);
  Biquad air;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = SecondsAt(i);
    const double glide = Rise(t, 0.07);
    const double cycles = phase.Advance(280 * std::exp2(glide));
    const double tone = Sine(cycles) + 0.25 * Sine(2 * cycles);
    air.SetBandPass(900 * std::exp2(glide), 1.2);
    const double breath = 0.5 * air.Process(noise.Next()) * Decay(t, 0.025);
    out[i] = static_cast<float>(Rise(t, 0.005) * Decay(t, 0.035) * (tone + breath));
  }
  FinishEffect(out, kEffectPeakDbfs);
  return out;
}

// A firm click-thunk: a low body that drops in pitch, a wooden knock on top and a faint glassy
// ring that tells the piece is home.
Samples PiecePlacedSound() {
  constexpr double kSeconds = 0.25;
  Samples out(SampleCount(kSeconds), 0.0f);
  Phase body;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = SecondsAt(i);
    const double hz = 130 + 90 * Decay(t, 0.02);
    out[i] = static_cast<float>(0.9 * Rise(t, 0.0015) * Decay(t, 0.05) * Sine(body.Advance(hz)));
  }
  MixInto(out, Wood(900, 0.12), 0, 0.55f);
  const std::array<Partial, 3> glass = {{{1.0, 1.0, 0.09}, {2.76, 0.35, 0.04}, {5.4, 0.12, 0.02}}};
  MixInto(out, Struck(NoteHz(96), glass, 0.001, kSeconds), 0.002, 0.16f);  // C7
  FinishEffect(out, kEffectPeakDbfs);
  return out;
}

// A short whoosh that falls in pitch as the piece flies home: air through a sweeping band, with
// a faint falling whistle inside it.
Samples PieceFlyingSound() {
  constexpr double kSeconds = 0.35;
  Samples out(SampleCount(kSeconds), 0.0f);
  Noise noise(0xF1A9u);
  Biquad band;
  Phase whistle;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = SecondsAt(i);
    const double fall = t / kSeconds;  // 0 → 1: both sweeps fall exponentially
    band.SetBandPass(2600 * std::pow(400.0 / 2600.0, fall), 1.8);
    const double air = band.Process(noise.Next());
    const double tone = 0.12 * Sine(whistle.Advance(820 * std::pow(330.0 / 820.0, fall)));
    const double level = Rise(t, 0.08) * Release(t, 0.12, 0.22);
    out[i] = static_cast<float>(level * (air + tone));
  }
  FinishEffect(out, kEffectPeakDbfs);
  return out;
}

}  // namespace assetgen::sound
