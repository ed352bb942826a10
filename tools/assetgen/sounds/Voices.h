// The instruments the effects and the music play: each renders one note as mono samples that
// start and end at zero, including its natural tail.
#pragma once

#include <span>

#include "tools/assetgen/sounds/Signal.h"

namespace assetgen::sound {

// One partial of a struck body: frequency as a ratio of the fundamental, level, and the time
// constant of its decay in seconds.
struct Partial {
  double ratio;
  double level;
  double tau;
};

// A struck body as a sum of decaying sine partials (tines, bars, bells, coins). `attack` softens
// the strike; the note lasts `seconds` and fades out over its last tenth. Partials at or above
// 0.45 of the sample rate are left out.
Samples Struck(double hz, std::span<const Partial> partials, double attack, double seconds);

// Tine of a thumb piano: round fundamental, a quick metallic overtone.
Samples Kalimba(double hz, double velocity);
// Glockenspiel-like bell with inharmonic partials that rings out within `seconds`.
Samples Bell(double hz, double seconds);
// Small metal coin: bright, high, shimmering partials, rung out within `seconds`.
Samples Coin(double hz, double seconds);
// Hollow wooden block.
Samples Wood(double hz, double seconds);
// Soft electric piano (two-operator FM): the melody voice.
Samples ElectricPiano(double hz, double heldSeconds, double velocity);
// Warm pad of two slightly detuned soft waves that swells in and fades out slowly.
Samples Pad(double hz, double heldSeconds);
// Round bass with a gentle pluck.
Samples Bass(double hz, double heldSeconds);
// Mellow brass that opens bright and settles, with delayed vibrato: the fanfare voice.
Samples Brass(double hz, double heldSeconds);

}  // namespace assetgen::sound
