// The background music written out as notes: a 32-bar loop in F major, its chords, its melody
// and which parts play in each section. Pitches are MIDI note numbers.
#pragma once

#include <array>
#include <vector>

namespace assetgen::sound {

struct Chord {
  int bass;                // root in the bass register
  std::array<int, 4> pad;  // sustained voicing
  std::array<int, 4> arp;  // tones the plucked arpeggio picks from
};

struct ChordSpan {
  double beat;  // from the start of the loop
  double beats;
  Chord chord;
};

struct MelodyNote {
  double beat;  // from the start of the loop
  int note;
  double beats;
};

// What plays in a run of bars, so the loop breathes: the bridge drops the kick and thins out.
struct Section {
  int firstBar;
  int bars;
  bool fullKick;    // kick on beats 1 and 3, else a soft one on beat 1 only
  bool rim;         // wooden rim clicks on beats 2 and 4
  bool bellDouble;  // a bell an octave above the melody
  bool sparseArp;   // fewer arpeggio notes
  bool longBass;    // one bass note per chord instead of root and fifth
};

struct Score {
  double bpm;
  int beatsPerBar;
  int bars;
  std::vector<ChordSpan> chords;
  std::vector<MelodyNote> melody;
  std::vector<Section> sections;
};

// 105 beats a minute makes a beat exactly 25200 samples, so every bar line and the loop point fall
// on whole samples.
Score CalmLoopScore();

}  // namespace assetgen::sound
