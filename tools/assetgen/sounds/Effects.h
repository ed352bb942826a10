// The game's one-shot sound effects, each finished (edges faded, DC free, peak at kEffectPeakDbfs)
// and ready to write as a mono WAV file.
#pragma once

#include "tools/assetgen/sounds/Signal.h"

namespace assetgen::sound {

inline constexpr double kEffectPeakDbfs = -3;

Samples PieceRemovedSound();  // PieceSounds.cpp: a piece lifted from the tray
Samples PiecePlacedSound();   // PieceSounds.cpp: a piece snapping onto the board
Samples PieceFlyingSound();   // PieceSounds.cpp: a piece flying back to the tray
Samples ClickSound();         // ClickSound.cpp: a button press
Samples GoldSound();          // RewardSounds.cpp: coins received
Samples StarSound();          // RewardSounds.cpp: a star popping in
Samples WinSound();           // OutcomeSounds.cpp: a match won
Samples FailSound();          // OutcomeSounds.cpp: a match lost

}  // namespace assetgen::sound
