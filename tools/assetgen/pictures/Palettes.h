// The colour sets the painters choose from: skies for each time of day, and swatches of bright
// colours that go together for the abstract and geometric pictures.
#pragma once

#include <vector>

#include "tools/assetgen/pictures/Color.h"
#include "tools/assetgen/pictures/Rng.h"

namespace assetgen::pictures {

struct Sky {
  Rgb top, horizon, sun;
};

enum class TimeOfDay { kDay, kMorning, kSunset, kDusk };

// Several skies for each time of day; `pick` chooses among them (wrapping).
const Sky& SkyFor(TimeOfDay time, int pick);

// Five or more bright colours that go together.
using Swatch = std::vector<Rgb>;
const std::vector<Swatch>& Swatches();
// Swatches of the pattern pack, its own: candy, citrus, sea glass and berry colours.
const std::vector<Swatch>& PackSwatches();

// The colour, slightly moved in hue and brightness, so that neighbouring shapes of one colour differ.
Rgb Vary(Rgb c, Rng& rng, float amount);

}  // namespace assetgen::pictures
