/*
 * Renders single notes by two routes. Struck bodies hand a list of partials to one additive
 * routine, which sums decaying sines and then fades the ends. Held voices run their own sample
 * loop, shaping a wavetable or FM tone with an envelope, and their buffers outlast `heldSeconds`
 * by the release. Oscillators and decay curves move on one sample per call, so calling one twice
 * in a loop pass would double its speed.
 */
#include "tools/assetgen/sounds/Voices.h"

#include <algorithm>
#include <array>
#include <numbers>
#include <vector>

#include "tools/assetgen/sounds/Envelope.h"
#include "tools/assetgen/sounds/Levels.h"
#include "tools/assetgen/sounds/Noise.h"
#include "tools/assetgen/sounds/Wavetable.h"

namespace assetgen::sound {

Samples Struck(double hz, std::span<const Partial> partials, double attack, double seconds) {
  Samples out(SampleCount(seconds), 0.0f);
  const Wavetable& sine = SineTable();
  for (const Partial& partial : partials) {
    const double partialHz = hz * partial.ratio;
    // Above half the sample rate (22050 Hz) a partial would fold back as a false lower tone; the
    // limit of 19845 Hz leaves a margin.
    if (partialHz >= 0.45 * kSampleRate) continue;
    // Stop once the partial is 80 dB down; the rest would add nothing audible.
    const size_t audible = std::min(out.size(), SampleCount(partial.tau * 9.2) + 1);
    DecayCurve decay(partial.tau);
    Phase phase;
    for (size_t i = 0; i < audible; ++i)
      out[i] += static_cast<float>(partial.level * decay.Next() * sine.At(phase.Advance(partialHz)));
  }
  // Partials may still sound when the buffer ends: a bell's fundamental is at about 1.8% of its
  // starting level there, and would click without this fade.
  FadeEdges(out, attack, 0.1 * seconds);
  return out;
}

Samples Kalimba(double hz, double velocity) {
  // A brighter strike when played harder: the overtones grow faster than the fundamental.
  const double bright = 0.6 + 0.4 * velocity;
  // At velocity 0.5 `bright` is 0.8, so the 5.95 partial drops from 0.16 to about 0.10 while the
  // fundamental stays at 1.0. Overall loudness is left to the caller's gain.
  const std::array<Partial, 4> partials = {{{1.0, 1.0, 0.55},
                                            {2.0, 0.06 * bright, 0.25},
                                            {5.95, 0.16 * bright * bright, 0.045},
                                            {11.2, 0.05 * bright * bright, 0.015}}};
  return Struck(hz, partials, 0.0015, 1.6);
}

Samples Bell(double hz, double seconds) {
  // The fundamental is 35 dB down by the end; higher partials die sooner, as in a real bell.
  const double tau = seconds / 4;
  const std::array<Partial, 6> partials = {{{1.0, 1.0, tau},
                                            {2.0, 0.45, 0.55 * tau},
                                            {2.76, 0.35, 0.35 * tau},
                                            {4.07, 0.22, 0.22 * tau},
                                            {5.4, 0.14, 0.13 * tau},
                                            {6.8, 0.08, 0.09 * tau}}};
  return Struck(hz, partials, 0.001, seconds);
}

Samples Coin(double hz, double seconds) {
  // Two near-equal fundamentals beat against each other: the shimmer of a small metal disc.
  const double tau = seconds / 4.5;
  // The beating runs at 0.004 of the pitch: about 8 swells a second at C7 (2093 Hz), about 3 at G5
  // (784 Hz).
  const std::array<Partial, 5> partials = {{{1.0, 0.8, tau},
                                            {1.004, 0.5, 1.1 * tau},
                                            {2.32, 0.45, 0.55 * tau},
                                            {4.25, 0.3, 0.27 * tau},
                                            {6.63, 0.18, 0.16 * tau}}};
  return Struck(hz, partials, 0.0008, seconds);
}

Samples Wood(double hz, double seconds) {
  const std::array<Partial, 3> partials = {{{1.0, 1.0, 0.03}, {2.72, 0.35, 0.014}, {4.6, 0.18, 0.007}}};
  Samples out = Struck(hz, partials, 0.0006, seconds);
  // The contact noise of the strike, a few milliseconds long.
  Noise noise(0x51ED2Au);
  // Added after `Struck` has faded its edges, so the noise needs its own envelope; the 0.001 s
  // hold and 0.003 s release fill these 0.004 s.
  const size_t contact = std::min(out.size(), SampleCount(0.004));
  for (size_t i = 0; i < contact; ++i) {
    const double t = SecondsAt(i);
    out[i] += static_cast<float>(0.25 * noise.Next() * Rise(t, 0.0005) * Release(t, 0.001, 0.003));
  }
  return out;
}

Samples ElectricPiano(double hz, double heldSeconds, double velocity) {
  constexpr double kRelease = 0.35;
  Samples out(SampleCount(heldSeconds + kRelease), 0.0f);
  const Wavetable& sine = SineTable();
  Phase carrier, modulator, tine;
  // Zero switches the tine off, which happens from 1417.5 Hz upwards, where 14 times the pitch
  // reaches the limit.
  const double tineHz = hz * 14 < 0.45 * kSampleRate ? hz * 14 : 0;
  DecayCurve strike(0.3), body(0.7), ring(2.5), ping(0.012);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = SecondsAt(i);
    // The modulation index falls after the strike: a bright attack that mellows into a round tone.
    const double index = velocity * (0.25 + 1.3 * strike.Next());
    // The index is in radians and the table is read in cycles, hence the division by 2 pi: an
    // index of 1.55 swings the phase by about a quarter cycle. Running the modulator at the
    // carrier's own pitch keeps the sidebands harmonic.
    const double fm = sine.At(carrier.Advance(hz) + index * sine.At(modulator.Advance(hz)) / (2 * std::numbers::pi));
    const double pingLevel = ping.Next();
    const double tinePing = tineHz > 0 ? 0.07 * velocity * pingLevel * sine.At(tine.Advance(tineHz)) : 0;
    // Two decays give a quick drop and a long ring: after one second held, about 0.14 of the body
    // and 0.27 of the ring remain.
    const double level = Rise(t, 0.004) * (0.6 * body.Next() + 0.4 * ring.Next()) * Release(t, heldSeconds, kRelease);
    out[i] = static_cast<float>(velocity * level * (fm + tinePing));
  }
  return out;
}

Samples Pad(double hz, double heldSeconds) {
  // Built on the first call and reused by later notes; C++ runs this initialisation once even if
  // several threads arrive together.
  static const double kHarmonics[] = {1.0, 0.22, 0.1, 0.05, 0.03};
  static const Wavetable soft(kHarmonics);
  constexpr double kAttack = 0.6, kRelease = 1.4;
  // At 440 Hz the two waves sit near 438.5 and 441.5 Hz, so they swell against each other about
  // three times a second.
  const double detune = std::exp2(6.0 / 1200);  // six cents each way
  Samples out(SampleCount(heldSeconds + kRelease), 0.0f);
  Phase low(0.0), high(0.37);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = SecondsAt(i);
    const double level = Rise(t, kAttack) * Release(t, heldSeconds, kRelease);
    out[i] = static_cast<float>(0.5 * level * (soft.At(low.Advance(hz / detune)) + soft.At(high.Advance(hz * detune))));
  }
  return out;
}

Samples Bass(double hz, double heldSeconds) {
  static const double kHarmonics[] = {1.0, 0.4, 0.15, 0.06};
  static const Wavetable round(kHarmonics);
  constexpr double kRelease = 0.09;
  Samples out(SampleCount(heldSeconds + kRelease), 0.0f);
  Phase phase;
  DecayCurve pluck(0.35), fade(2.0);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = SecondsAt(i);
    // The pluck part sinks towards a floor of 0.45, while `fade` slowly lowers the whole note.
    const double level =
        Rise(t, 0.006) * (0.45 + 0.55 * pluck.Next()) * fade.Next() * Release(t, heldSeconds, kRelease);
    out[i] = static_cast<float>(level * round.At(phase.Advance(hz)));
  }
  return out;
}

Samples Brass(double hz, double heldSeconds) {
  static const double kBright[] = {1.0, 0.7, 0.5, 0.34, 0.24, 0.16, 0.1, 0.06};
  static const double kMellow[] = {1.0, 0.32, 0.1, 0.04};
  static const Wavetable bright(kBright), mellow(kMellow);
  constexpr double kRelease = 0.3;
  Samples out(SampleCount(heldSeconds + kRelease), 0.0f);
  Phase phase, vibrato;
  DecayCurve opening(0.22), settling(0.15);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = SecondsAt(i);
    const double depth = 0.12 * Rise(t - 0.25, 0.3);  // semitones, once the note has settled
    const double pitch = hz * std::exp2(depth * Sine(vibrato.Advance(5.2)) / 12);
    // Accumulating phase from the moving pitch lets the vibrato bend the tone without jumps in the
    // wave.
    const double cycles = phase.Advance(pitch);
    const double brightness = 0.25 + 0.75 * opening.Next();
    // Both tables are read at the same phase, so their shared harmonics stay aligned while the
    // blend moves from bright towards a quarter bright.
    const double tone = brightness * bright.At(cycles) / 2.2 + (1 - brightness) * mellow.At(cycles) / 1.3;
    const double level = Rise(t, 0.025) * (0.75 + 0.25 * settling.Next()) * Release(t, heldSeconds, kRelease);
    out[i] = static_cast<float>(level * tone);
  }
  return out;
}

}  // namespace assetgen::sound
