// Responsible for the measure of how well a picture cuts into pieces: cut as the board cuts it
// into its 40 hexagonal cells, the flattest cell and the closest pair of cells.
#pragma once

#include <memory>
#include <string>

namespace engine {
class Texture;
}

namespace game {

class PictureLegibility {
 public:
  // Colour values are 0 to 255 per channel. A cell whose colours spread less than this (standard
  // deviation over its hexagon) is all but one plain colour: a flat sky or sea.
  static constexpr double kFlatBelow = 6;
  // Two cells whose pixels differ by less than this on average (mean absolute difference per
  // channel, pixel for pixel) look the same: a repeated tile, or a sky that only changes with height.
  static constexpr double kAlikeBelow = 6;

  struct Result {
    double flattest = 1e9;
    std::string flattestCell;
    double closest = 1e9;
    std::string closestPair;
    int unequalPairs = 0;  // pairs of cells cut to different sizes, which cannot be compared

    // Whether a player can tell every cell from the others.
    bool legible() const { return flattest >= kFlatBelow && closest >= kAlikeBelow; }
  };

  // The picture is cut over the board at any size; the level pictures are twice the board's.
  // Reads only the picture's pixels, so it may run on any thread.
  static Result Measure(const std::shared_ptr<engine::Texture>& picture);
};

}  // namespace game
