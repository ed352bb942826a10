// The sounds of a finished match: a cheerful fanfare for a win, a gentle sigh for a loss.
#include <array>
#include <cmath>

#include "tools/assetgen/sounds/Effects.h"
#include "tools/assetgen/sounds/Envelope.h"
#include "tools/assetgen/sounds/Levels.h"
#include "tools/assetgen/sounds/Sparkle.h"
#include "tools/assetgen/sounds/Voices.h"
#include "tools/assetgen/sounds/Wavetable.h"

namespace assetgen::sound {
namespace {

struct Note {
  double at;
  int note;
  double held;
  float level;
};

// A bell-shaped bump around `centre`, for formants and for dips between sung syllables.
double Bump(double x, double centre, double width) {
  const double d = (x - centre) / width;
  return std::exp(-d * d);
}

// Harmonic weights of an open "aw" vowel: two formants over a quiet floor.
double VowelWeight(double hz) { return Bump(hz, 620, 260) + 0.55 * Bump(hz, 1050, 320) + 0.04; }

}  // namespace

// C major climbing in brass (C5 E5 G5 C6), the last note opening into a held chord, bells an
// octave above each step and sparkle over the chord.
Samples WinSound() {
  constexpr double kSeconds = 1.8;
  static constexpr std::array<Note, 4> kArpeggio = {
      {{0.0, 72, 0.1, 0.55f}, {0.11, 76, 0.1, 0.6f}, {0.22, 79, 0.1, 0.65f}, {0.33, 84, 0.95, 0.75f}}};
  static constexpr std::array<Note, 3> kChord = {
      {{0.33, 79, 0.95, 0.35f}, {0.33, 76, 0.95, 0.35f}, {0.33, 60, 0.95, 0.4f}}};  // G5, E5 and C4 under the C6
  Samples out(SampleCount(kSeconds), 0.0f);
  for (const Note& n : kArpeggio) {
    MixInto(out, Brass(NoteHz(n.note), n.held), n.at, n.level);
    MixInto(out, Bell(NoteHz(n.note + 12), kSeconds - n.at), n.at, 0.22f);
  }
  for (const Note& n : kChord) MixInto(out, Brass(NoteHz(n.note), n.held), n.at, n.level);
  AddSparkle(out, {0.4, 1.2, 10, 0.22, 0x3171u});
  FinishEffect(out, kEffectPeakDbfs);
  return out;
}

// A soft sung "aww" falling A4, F4, D4 (D minor), the last note held, sagging a little and
// fading: disappointed, not harsh. Glides join the notes, as a voice would.
Samples FailSound() {
  constexpr double kSeconds = 1.5;
  constexpr double kGlide = 0.06;
  Samples out(SampleCount(kSeconds), 0.0f);
  Phase phase, vibrato;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = SecondsAt(i);
    const double note = 69 - 4 * Rise(t - 0.3, kGlide) - 3 * Rise(t - 0.62, kGlide) - 0.6 * Rise(t - 0.9, 0.5);
    const double wobble = 0.18 * Rise(t - 0.75, 0.25) * Sine(vibrato.Advance(5));
    const double hz = NoteHz(note + wobble);
    const double cycles = phase.Advance(hz);
    double voice = 0;
    for (int k = 1; k * hz < 6000; ++k) voice += VowelWeight(k * hz) * Sine(k * cycles);
    const double syllables = 1 - 0.45 * Bump(t, 0.32, 0.035) - 0.45 * Bump(t, 0.64, 0.035);
    out[i] = static_cast<float>(Rise(t, 0.06) * Release(t, 0.95, 0.5) * syllables * voice);
  }
  // A held voice sounds louder than a strike at the same peak, so it sits a little lower.
  FinishEffect(out, kEffectPeakDbfs - 2);
  return out;
}

}  // namespace assetgen::sound
