/*
 * Renders a score to a stereo loop by placing synthesised notes on a shared LoopBus. Chords bring
 * the pad, bass and arpeggio with them; melody and drums follow as separate passes. Pitched notes
 * go through a cache, so a repeated note costs one mix rather than a new synthesis. The section
 * covering a beat decides how full each part plays, and Finish adds reverb and sets the level once
 * all parts are on the bus.
 */
#include "tools/assetgen/sounds/MusicComposer.h"

#include <array>
#include <cmath>
#include <map>
#include <tuple>

#include "tools/assetgen/sounds/Drums.h"
#include "tools/assetgen/sounds/Levels.h"
#include "tools/assetgen/sounds/LoopBus.h"
#include "tools/assetgen/sounds/Noise.h"
#include "tools/assetgen/sounds/Reverb.h"
#include "tools/assetgen/sounds/Voices.h"

namespace assetgen::sound {
namespace {

// Which arpeggio tone plays on each eighth of a bar; -1 rests.
constexpr std::array<int, 8> kFlowingArp = {0, 2, 3, 2, 1, 2, 3, 2};
constexpr std::array<int, 8> kSparseArp = {0, -1, -1, 2, -1, 3, -1, -1};
// One position per pad voice, indexed alongside the chord's pad notes, so a chord with more voices
// needs more entries here.
constexpr std::array<float, 4> kPadPans = {-0.55f, -0.2f, 0.2f, 0.55f};

// Part of the cache key, keeping instruments that play the same pitch apart.
enum class Voice { kPad, kBass, kKalimba, kPiano, kBell };

// Plays one score onto a loop bus, part by part, with small, fixed variations in timing and
// loudness so the parts do not sound machine-stamped.
class Performance {
 public:
  // samplesPerBeat_ must be declared before bus_, whose length is computed from it. The score is
  // held by reference and has to outlive this object.
  explicit Performance(const Score& score)
      : score_(score),
        samplesPerBeat_(kSampleRate * 60.0 / score.bpm),
        bus_(static_cast<size_t>(std::llround(score.bars * score.beatsPerBar * samplesPerBeat_))),
        feel_(0x7E57u) {}

  void PlayChords() {
    for (const ChordSpan& span : score_.chords) {
      const Section& section = SectionAt(span.beat);
      const int64_t start = SampleAt(span.beat);
      const double held = SecondsOf(span.beats);
      for (size_t v = 0; v < span.chord.pad.size(); ++v) {
        const int note = span.chord.pad[v];
        bus_.Add(Note(Voice::kPad, note, held, 1, [&] { return Pad(NoteHz(note), held); }), start, 0.075f, kPadPans[v],
                 0.5f);
      }
      PlayBass(span, section);
      PlayArpeggio(span, section);
    }
  }

  void PlayMelody() {
    for (const MelodyNote& n : score_.melody) {
      const bool onBeat = n.beat == std::floor(n.beat);
      const double velocity = onBeat ? 0.85 : 0.72;
      const double held = SecondsOf(n.beats) * 0.92;
      // Jitter can push a note on beat 0 below sample zero; the bus wraps it to the loop's end.
      // The bell reuses this start, so the doubled note lands together with the piano.
      const int64_t start = SampleAt(n.beat) + Jitter();
      const Samples& piano =
          Note(Voice::kPiano, n.note, held, velocity, [&] { return ElectricPiano(NoteHz(n.note), held, velocity); });
      bus_.Add(piano, start, Vary(0.32), 0.05f, 0.35f);
      if (SectionAt(n.beat).bellDouble) {
        const int octave = n.note + 12;
        bus_.Add(Note(Voice::kBell, octave, 1.2, 1, [&] { return Bell(NoteHz(octave), 1.2); }), start, 0.05f, -0.25f,
                 0.5f);
      }
    }
  }

  void PlayDrums() {
    const Samples kick = Kick();
    const Samples rim = Wood(1250, 0.09);
    for (int bar = 0; bar < score_.bars; ++bar) {
      const double first = static_cast<double>(bar) * score_.beatsPerBar;
      const Section& section = SectionAt(first);
      bus_.Add(kick, SampleAt(first), section.fullKick ? 0.5f : 0.3f, 0, 0);
      if (section.fullKick) bus_.Add(kick, SampleAt(first + 2), 0.4f, 0, 0);
      if (section.rim)
        for (double beat : {1.0, 3.0}) bus_.Add(rim, SampleAt(first + beat) + Jitter(), Vary(0.09), -0.3f, 0.3f);
      const float shakerScale = section.sparseArp ? 0.7f : 1.0f;
      for (int eighth = 0; eighth < 2 * score_.beatsPerBar; ++eighth) {
        const float level = shakerScale * Vary(eighth % 2 ? 0.075 : 0.045);
        // Sixteen seeds are set aside per bar, so grains differ across the loop while a bar has at
        // most 16 eighths: bar 2, eighth 3 gives 36.
        const auto seed = static_cast<uint32_t>(bar * 16 + eighth + 1);
        bus_.Add(Shaker(seed), SampleAt(first + eighth * 0.5) + Jitter(), level, 0.35f, 0.15f);
      }
    }
  }

  // Call once, last: it moves the buffers out of the bus.
  StereoSamples Finish() {
    Reverb room(0.7, 0.5);
    bus_.AddReverb(room, 1.6f, 4);
    StereoSamples out{std::move(bus_.left()), std::move(bus_.right())};
    RemoveLoopDc(out.left);
    RemoveLoopDc(out.right);
    // Both sides share one peak and one gain, which preserves the stereo balance.
    const float peak = std::max(Peak(out.left), Peak(out.right));
    if (peak > 0) {
      Scale(out.left, DecibelsToGain(kMusicPeakDbfs) / peak);
      Scale(out.right, DecibelsToGain(kMusicPeakDbfs) / peak);
    }
    return out;
  }

 private:
  void PlayBass(const ChordSpan& span, const Section& section) {
    const int root = span.chord.bass;
    // Keeps the second note at or below 50 by dropping an octave when needed: root 41 gives 48,
    // but 45 would give 52 and so takes 40.
    const int fifth = root + 7 <= 50 ? root + 7 : root - 5;
    // In a span shorter than four beats, the second note and its length of about 1.5 beats would
    // run past the chord.
    if (section.longBass || span.beats < 4) {
      PlayBassNote(root, span.beat, span.beats * 0.95, 0.25f);
      return;
    }
    PlayBassNote(root, span.beat, 2.5 * 0.95, 0.25f);
    PlayBassNote(fifth, span.beat + 2.5, 1.5 * 0.92, Vary(0.21));
  }

  void PlayBassNote(int note, double beat, double beats, float gain) {
    const double held = SecondsOf(beats);
    bus_.Add(Note(Voice::kBass, note, held, 1, [&] { return Bass(NoteHz(note), held); }), SampleAt(beat), gain, 0,
             0.05f);
  }

  void PlayArpeggio(const ChordSpan& span, const Section& section) {
    const auto& pattern = section.sparseArp ? kSparseArp : kFlowingArp;
    for (double beat = span.beat; beat < span.beat + span.beats; beat += 0.5) {
      // Counted from the start of the loop, not of the chord, so a chord entering mid-bar joins
      // the pattern midway: beat 30 gives 60 % 8 = 4.
      const auto eighth = static_cast<size_t>(std::llround(beat * 2)) % pattern.size();
      if (pattern[eighth] < 0) continue;
      const bool onBeat = eighth % 2 == 0;
      const double velocity = onBeat ? 0.9 : 0.7;
      const int note = span.chord.arp[static_cast<size_t>(pattern[eighth])];
      // The length is 0 because Kalimba takes none; velocity alone separates the variants.
      const Samples& tine = Note(Voice::kKalimba, note, 0, velocity, [&] { return Kalimba(NoteHz(note), velocity); });
      bus_.Add(tine, SampleAt(beat) + Jitter(), Vary(0.13 * velocity), onBeat ? -0.4f : 0.4f, 0.45f);
    }
  }

  // Most of the loop repeats a few pitches at a few lengths: each distinct note is rendered once.
  template <class Render>
  const Samples& Note(Voice voice, int note, double seconds, double velocity, Render render) {
    // The key must cover everything the render depends on, or a note would get another's samples.
    // Length in samples and velocity in thousandths absorb tiny rounding differences.
    const auto key = std::make_tuple(voice, note, SampleCount(seconds), std::lround(velocity * 1000));
    auto found = notes_.find(key);
    if (found == notes_.end()) found = notes_.emplace(key, render()).first;
    // The reference stays valid through later insertions, because std::map does not move its
    // elements.
    return found->second;
  }

  const Section& SectionAt(double beat) const {
    static const Section kPlain{0, 0, true, false, false, false, false};
    const int bar = static_cast<int>(beat / score_.beatsPerBar);
    // The first matching section wins; bars outside them all use kPlain.
    for (const Section& s : score_.sections)
      if (bar >= s.firstBar && bar < s.firstBar + s.bars) return s;
    return kPlain;
  }

  int64_t SampleAt(double beat) const { return std::llround(beat * samplesPerBeat_); }
  double SecondsOf(double beats) const { return beats * 60.0 / score_.bpm; }
  // Within ±6 % of `value`.
  float Vary(double value) { return static_cast<float>(value * (1 + 0.06 * feel_.Next())); }
  // Within ±3 ms.
  int64_t Jitter() { return std::llround(0.003 * kSampleRate * feel_.Next()); }

  const Score& score_;
  double samplesPerBeat_;
  LoopBus bus_;
  // One sequence serves every part, so an added or moved draw changes the timing and loudness of
  // what is played after it.
  Noise feel_;
  std::map<std::tuple<Voice, int, size_t, long>, Samples> notes_;
};

}  // namespace

StereoSamples PerformLoop(const Score& score) {
  Performance performance(score);
  performance.PlayChords();
  performance.PlayMelody();
  performance.PlayDrums();
  return performance.Finish();
}

}  // namespace assetgen::sound
