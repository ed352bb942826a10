// The music's gentle percussion, one hit each, as mono samples starting and ending at zero.
#pragma once

#include <cstdint>

#include "tools/assetgen/sounds/Signal.h"

namespace assetgen::sound {

// A soft, round kick: a sine that drops quickly from a low thump to a low hum.
Samples Kick();
// A short high shaker grain; each seed gives a slightly different grain, as real shakes differ.
Samples Shaker(uint32_t seed);

}  // namespace assetgen::sound
