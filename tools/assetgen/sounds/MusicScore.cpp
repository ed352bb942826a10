#include "tools/assetgen/sounds/MusicScore.h"

#include <cstddef>

namespace assetgen::sound {
namespace {

constexpr int kBeatsPerBar = 4;

// Voicings kept close together so the pad moves by small steps from chord to chord.
constexpr Chord kF{41, {53, 57, 60, 64}, {65, 69, 72, 76}};     // Fmaj7
constexpr Chord kDm{38, {53, 57, 60, 62}, {62, 65, 69, 72}};    // Dm7
constexpr Chord kBb{46, {53, 58, 62, 69}, {65, 69, 70, 74}};    // Bbmaj7
constexpr Chord kC{48, {52, 55, 60, 64}, {64, 67, 72, 76}};     // C
constexpr Chord kCsus{48, {53, 55, 60, 65}, {65, 67, 72, 77}};  // Csus4
constexpr Chord kGm{43, {53, 58, 62, 67}, {62, 65, 67, 70}};    // Gm7
constexpr Chord kAm{45, {55, 57, 60, 64}, {64, 67, 69, 72}};    // Am7

// One bar of melody: (beat in bar, note, beats).
struct BarNote {
  double beat;
  int note;
  double beats;
};
using BarMelody = std::vector<BarNote>;

void AddBar(Score& score, int bar, const Chord& chord) {
  score.chords.push_back({static_cast<double>(bar * kBeatsPerBar), kBeatsPerBar, chord});
}
// Bars 8 and 24 hang on a suspended chord before resolving, pulling into the next phrase.
void AddSuspendedBar(Score& score, int bar) {
  score.chords.push_back({static_cast<double>(bar * kBeatsPerBar), 2, kCsus});
  score.chords.push_back({static_cast<double>(bar * kBeatsPerBar + 2), 2, kC});
}

void AddMelody(Score& score, int firstBar, const std::vector<BarMelody>& bars) {
  for (size_t b = 0; b < bars.size(); ++b)
    for (const BarNote& n : bars[b])
      score.melody.push_back({(firstBar + static_cast<double>(b)) * kBeatsPerBar + n.beat, n.note, n.beats});
}

}  // namespace

Score CalmLoopScore() {
  Score score{105, kBeatsPerBar, 32, {}, {}, {}};

  // A: F Dm Bb C | F Dm Gm Csus-C, twice with a varied second half, a bridge, and A again.
  const Chord* a[] = {&kF, &kDm, &kBb, &kC, &kF, &kDm, &kGm};
  const Chord* a2[] = {&kF, &kAm, &kBb, &kC, &kDm, &kBb, &kGm, &kC};
  const Chord* bridge[] = {&kBb, &kC, &kAm, &kDm, &kGm, &kC, &kBb};
  for (int i = 0; i < 7; ++i) AddBar(score, i, *a[i]);
  AddSuspendedBar(score, 7);
  for (int i = 0; i < 8; ++i) AddBar(score, 8 + i, *a2[i]);
  for (int i = 0; i < 7; ++i) AddBar(score, 16 + i, *bridge[i]);
  AddSuspendedBar(score, 23);
  for (int i = 0; i < 7; ++i) AddBar(score, 24 + i, *a[i]);
  AddBar(score, 31, kC);

  const std::vector<BarMelody> phraseA = {
      {{0, 72, 1.5}, {1.5, 69, 0.5}, {2, 72, 1}, {3, 74, 1}},  // F:  C A C D
      {{0, 77, 2}, {2, 76, 1}, {3, 74, 1}},                    // Dm: F E D
      {{0, 74, 1.5}, {1.5, 72, 0.5}, {2, 74, 1}, {3, 77, 1}},  // Bb: D C D F
      {{0, 76, 3}, {3.5, 72, 0.5}},                            // C:  E, then C leading on
      {{0, 81, 1.5}, {1.5, 79, 0.5}, {2, 77, 1}, {3, 72, 1}},  // F:  A G F C
      {{0, 74, 1.5}, {1.5, 76, 0.5}, {2, 77, 1}, {3, 81, 1}},  // Dm: D E F A
  };
  const std::vector<BarMelody> endA = {
      {{0, 79, 2}, {2, 77, 1}, {3, 74, 1}},  // Gm: G F D
      {{0, 79, 2}, {2, 76, 2}},              // Csus-C: G E
  };
  const std::vector<BarMelody> phraseA2 = {
      {{0, 72, 1.5}, {1.5, 69, 0.5}, {2, 72, 1}, {3, 77, 1}},  // F:  C A C F
      {{0, 76, 2}, {2, 79, 1}, {3, 76, 1}},                    // Am: E G E
      {{0, 77, 1.5}, {1.5, 74, 0.5}, {2, 77, 1}, {3, 81, 1}},  // Bb: F D F A
      {{0, 79, 3}, {3, 76, 0.5}, {3.5, 79, 0.5}},              // C:  G, E G
      {{0, 81, 1.5}, {1.5, 79, 0.5}, {2, 77, 1}, {3, 74, 1}},  // Dm: A G F D
      {{0, 77, 1.5}, {1.5, 74, 0.5}, {2, 70, 1}, {3, 74, 1}},  // Bb: F D Bb D
      {{0, 74, 1}, {1, 77, 1}, {2, 79, 1}, {3, 82, 1}},        // Gm: D F G Bb
      {{0, 79, 2.5}, {2.5, 76, 0.5}, {3, 72, 1}},              // C:  G E C
  };
  const std::vector<BarMelody> phraseB = {
      {{0, 74, 3}, {3, 72, 1}},              // Bb: D C
      {{0, 76, 3}, {3, 79, 1}},              // C:  E G
      {{0, 81, 2}, {2, 79, 1}, {3, 76, 1}},  // Am: A G E
      {{0, 77, 3}, {3, 76, 1}},              // Dm: F E
      {{0, 74, 2}, {2, 77, 1}, {3, 79, 1}},  // Gm: D F G
      {{0, 76, 3}, {3, 72, 1}},              // C:  E C
      {{0, 74, 1}, {1, 77, 1}, {2, 81, 2}},  // Bb: D F A
      {{0, 79, 2}, {2, 76, 2}},              // Csus-C: G E
  };
  // The last bar climbs E F G, so the dominant leads back into the first bar's C.
  const std::vector<BarMelody> endLoop = {
      {{0, 79, 1.5}, {1.5, 77, 0.5}, {2, 74, 2}},  // Gm: G F D
      {{0, 76, 1.5}, {1.5, 77, 0.5}, {2, 79, 2}},  // C:  E F G
  };
  AddMelody(score, 0, phraseA);
  AddMelody(score, 6, endA);
  AddMelody(score, 8, phraseA2);
  AddMelody(score, 16, phraseB);
  AddMelody(score, 24, phraseA);
  AddMelody(score, 30, endLoop);

  score.sections = {
      {0, 8, true, false, false, false, false},  // A: light, no rim
      {8, 8, true, true, false, false, false},   // A2: rim joins
      {16, 8, false, false, false, true, true},  // bridge: thinner, long bass notes
      {24, 8, true, true, true, false, false},   // A again, bell over the melody
  };
  return score;
}

}  // namespace assetgen::sound
