// The templates the level scenes instantiate: "Hex", the hexagonal cell view of the board and
// the pieces, and "Square", the puzzle piece with its sounds and tray-copy images.
#pragma once

#include "engine/core/Template.h"

namespace game {

engine::Template HexTemplate();
engine::Template SquareTemplate();

}  // namespace game
