/*
 * Checks the easing curves behind Evaluate, first for properties shared by whole families and then
 * for single values. A table groups the in, out and in-out forms of each curve, and the tests loop
 * over it to check end points, mirror symmetry and the join in the middle. A new family added to
 * the table is picked up by both loops; Linear has no variants and is added by hand.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/tween/Ease.h"

namespace engine {
namespace {

struct Family {
  Ease in, out, inOut;
  bool inOutFromIn;  // InOut(t) = In(2t) / 2 below the middle (Back and Elastic use their own constants)
};

const std::vector<Family> kFamilies = {
    {Ease::InSine, Ease::OutSine, Ease::InOutSine, true},
    {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, true},
    {Ease::InCubic, Ease::OutCubic, Ease::InOutCubic, true},
    {Ease::InQuart, Ease::OutQuart, Ease::InOutQuart, true},
    {Ease::InQuint, Ease::OutQuint, Ease::InOutQuint, true},
    {Ease::InExpo, Ease::OutExpo, Ease::InOutExpo, true},
    {Ease::InCirc, Ease::OutCirc, Ease::InOutCirc, true},
    {Ease::InBack, Ease::OutBack, Ease::InOutBack, false},
    {Ease::InElastic, Ease::OutElastic, Ease::InOutElastic, false},
    {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce, true},
};

TEST(EaseTest, EveryCurveStartsAtExactlyZeroAndEndsAtExactlyOne) {
  std::vector<Ease> all = {Ease::Linear};
  for (const Family& f : kFamilies) all.insert(all.end(), {f.in, f.out, f.inOut});
  for (Ease e : all) {
    SCOPED_TRACE(static_cast<int>(e));
    // Exact comparison is intended, so that a finished tween lands on its target. Times outside 0
    // to 1 are clamped to the nearer end.
    EXPECT_EQ(Evaluate(e, 0.f), 0.f);
    EXPECT_EQ(Evaluate(e, 1.f), 1.f);
    EXPECT_EQ(Evaluate(e, -0.5f), 0.f);
    EXPECT_EQ(Evaluate(e, 1.5f), 1.f);
  }
}

TEST(EaseTest, KnownValues) {
  struct Case {
    Ease ease;
    float t, expected;
  };
  // Values follow from the formulas: OutQuad is 1 - 0.5 * 0.5 = 0.75, InExpo is 2 to the power -5,
  // and OutSine at a third is the sine of 30 degrees. InBounce at 0.5 is 1 - 0.765625. OutBounce
  // first touches 1 at 1 / 2.75.
  const Case cases[] = {
      {Ease::Linear, 0.3f, 0.3f},         {Ease::InQuad, 0.5f, 0.25f},       {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},   {Ease::InCubic, 0.5f, 0.125f},     {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InQuart, 0.5f, 0.0625f},     {Ease::InQuint, 0.5f, 0.03125f},   {Ease::OutSine, 1.f / 3, 0.5f},
      {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InBounce, 0.5f, 0.234375f}, {Ease::InExpo, 0.5f, 1.f / 32},
      {Ease::InBack, 0.5f, -0.0876975f},  {Ease::OutBounce, 1 / 2.75f, 1.f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.ease));
    EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f) << "t = " << c.t;
  }
}

TEST(EaseTest, FamiliesAreMirrorImagesAndMeetInTheMiddle) {
  for (const Family& f : kFamilies) {
    SCOPED_TRACE(static_cast<int>(f.in));
    EXPECT_NEAR(Evaluate(f.inOut, 0.5f), 0.5f, 1e-5f);
    // Starts at 0.05 so that the samples fall on both sides of the middle and miss the ends, which
    // have their own test.
    for (float t = 0.05f; t < 1; t += 0.1f) {
      EXPECT_NEAR(Evaluate(f.out, t), 1 - Evaluate(f.in, 1 - t), 1e-5f) << "t = " << t;
      EXPECT_NEAR(Evaluate(f.inOut, t), 1 - Evaluate(f.inOut, 1 - t), 1e-5f) << "t = " << t;
      // For InOutQuad at 0.25 this gives In(0.5) / 2 = 0.125. Past the middle, 2t would exceed 1
      // and be clamped.
      if (f.inOutFromIn && t < 0.5f) {
        EXPECT_NEAR(Evaluate(f.inOut, t), Evaluate(f.in, 2 * t) / 2, 1e-5f) << "t = " << t;
      }
    }
  }
}

// Back and Elastic may leave the 0 to 1 range between the ends, so callers can't assume a bounded
// result; Bounce stays inside it, apart from a small allowance for rounding.
TEST(EaseTest, BackAndElasticOvershootBetweenTheEnds) {
  EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0.f);
  EXPECT_GT(Evaluate(Ease::OutBack, 0.8f), 1.f);
  EXPECT_GT(Evaluate(Ease::OutElastic, 0.1f), 1.f);
  for (float t = 0; t <= 1; t += 0.01f) {
    EXPECT_GE(Evaluate(Ease::OutBounce, t), 0.f);
    EXPECT_LE(Evaluate(Ease::OutBounce, t), 1.f + 1e-6f);
  }
}

}  // namespace
}  // namespace engine
