// The measure of how well a picture cuts into pieces: cut as the board cuts it into its 40
// hexagonal cells, the flattest cell (a piece of almost one colour) and the closest pair of cells
// (two pieces that look the same). Every picture the board shows must pass it.
#pragma once

#include <memory>
#include <string>

#include "engine/render/Texture.h"

namespace game::art {

// Colour values are 0 to 255 per channel. A cell whose colours spread less than this (standard
// deviation over its hexagon) is all but one plain colour: a flat sky or sea.
constexpr double kFlatBelow = 6;
// Two cells whose pixels differ by less than this on average (mean absolute difference per
// channel, pixel for pixel) look the same: a repeated tile, or a sky that only changes with height.
constexpr double kAlikeBelow = 6;

// The flattest cell and the closest pair of cells of a picture.
struct Playability {
  double flattest = 1e9;
  std::string flattestCell;
  double closest = 1e9;
  std::string closestPair;
};

// The picture must be at twice the board's size, 1120 x 880, as the board cuts it.
Playability Measure(const std::shared_ptr<engine::Texture>& picture);

// Checks (with gtest expectations naming `path`) that the picture is at twice the board's size
// and passes the measure.
void ExpectLegible(const std::shared_ptr<engine::Texture>& picture, const std::string& path);

}  // namespace game::art
