/*
 * Checks a picture's presence and size with fatal assertions before measuring it, then reports
 * each legibility fault separately, so one run can show them all.
 */
#include "tests/game/art/PictureLegibility.h"

#include <gtest/gtest.h>

#include "game/core/PictureFit.h"
#include "game/core/PictureLegibility.h"

namespace game::art {

void ExpectLegible(const std::shared_ptr<engine::Texture>& picture, const std::string& path) {
  // A failed ASSERT returns from this function only; the calling test carries on.
  ASSERT_NE(picture, nullptr) << path;
  ASSERT_EQ(picture->width(), PictureFit::kWidth) << path;
  ASSERT_EQ(picture->height(), PictureFit::kHeight) << path;
  const PictureLegibility::Result measured = PictureLegibility::Measure(picture);
  EXPECT_EQ(measured.unequalPairs, 0) << path << ": some cells are cut to different sizes";
  // A value exactly on the limit passes.
  EXPECT_GE(measured.flattest, PictureLegibility::kFlatBelow)
      << path << ": cell " << measured.flattestCell << " is nearly one colour";
  EXPECT_GE(measured.closest, PictureLegibility::kAlikeBelow)
      << path << ": cells " << measured.closestPair << " look alike";
}

}  // namespace game::art
