#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "TweenFixture.h"
#include "engine/core/Log.h"
#include "engine/tween/BezierPath.h"

namespace engine::testing {
namespace {

using PathTest = TweenFixture;

// Controls bunched near the start: the curve parameter races through the second half.
const Vec3 kP0{0, 0, 0}, kP1{40, 300, 0}, kP2{60, 310, 0}, kP3{900, -200, 0};

std::vector<float> SliceLengths(const std::vector<Vec3>& points) {
  std::vector<float> lengths;
  for (size_t i = 1; i < points.size(); ++i) lengths.push_back(Vec3::Distance(points[i - 1], points[i]));
  return lengths;
}

float Spread(const std::vector<float>& v) {  // (max - min) / mean
  float sum = 0;
  for (float x : v) sum += x;
  const auto [lo, hi] = std::minmax_element(v.begin(), v.end());
  return (*hi - *lo) / (sum / static_cast<float>(v.size()));
}

TEST_F(PathTest, EqualTimesCoverEqualDistancesOnAnUnevenCurve) {
  constexpr int kSlices = 20;
  std::vector<Vec3> byParameter;
  for (int i = 0; i <= kSlices; ++i)
    byParameter.push_back(BezierPath::Cubic(kP0, kP1, kP2, kP3, static_cast<float>(i) / kSlices));
  ASSERT_GT(Spread(SliceLengths(byParameter)), 0.5f);  // the curve really is uneven in its parameter

  GameObject* gold = GameObject::Create("gold");
  tween::AlongCubicPath(gold, kP0, kP1, kP2, kP3, 1);
  std::vector<Vec3> byTime;
  for (int i = 1; i <= kSlices; ++i) {
    Step(1.f / kSlices);
    byTime.push_back(gold->position());
  }
  byTime.insert(byTime.begin(), kP0);
  EXPECT_LT(Spread(SliceLengths(byTime)), 0.03f);
  EXPECT_EQ(gold->position(), kP3);
}

TEST_F(PathTest, StartsExactlyAtTheFirstPointAndFollowsTheCurve) {
  GameObject* gold = GameObject::Create("gold");
  gold->SetPosition({-500, -500, 0});
  tween::AlongCubicPath(gold, kP0, kP1, kP2, kP3, 1);
  Step(0);
  EXPECT_EQ(gold->position(), kP0);
  Step(0.5f);
  // Halfway along by length lies on the curve: near some parameter's point.
  float nearest = 1e9f;
  for (int i = 0; i <= 1000; ++i)
    nearest = std::min(nearest, Vec3::Distance(gold->position(), BezierPath::Cubic(kP0, kP1, kP2, kP3, i / 1000.f)));
  EXPECT_LT(nearest, 1.f);
}

TEST_F(PathTest, ThreePointsStartFromTheObjectWhenTheTweenBegins) {
  GameObject* parent = GameObject::Create("parent");
  parent->SetLocalPosition({100, 0, 0});
  GameObject* gold = GameObject::Create("gold", parent);
  Tween t = tween::AlongPath(gold, {{0, 100, 0}, {200, 100, 0}, {200, 0, 0}}, 1).SetDelay(0.5f);
  gold->SetPosition({0, 0, 0});  // moved before the delay is over: the path starts here
  Step(0.5f);
  EXPECT_EQ(gold->position(), (Vec3{0, 0, 0}));
  Step(0.5f);
  // Symmetric curve: its middle by length is its middle by parameter.
  const Vec3 mid = BezierPath::Cubic({0, 0, 0}, {0, 100, 0}, {200, 100, 0}, {200, 0, 0}, 0.5f);
  EXPECT_NEAR(gold->position().x, mid.x, 0.5f);
  EXPECT_NEAR(gold->position().y, mid.y, 0.5f);
  Step(0.5f);
  EXPECT_EQ(gold->position(), (Vec3{200, 0, 0}));
  EXPECT_EQ(gold->localPosition(), (Vec3{100, 0, 0}));  // world space under a moved parent
}

TEST_F(PathTest, SeveralSegmentsAndABadPointCount) {
  GameObject* go = GameObject::Create("go");
  tween::AlongPath(go, {{0, 0, 0}, {0, 0, 0}, {100, 0, 0}, {100, 0, 0}, {100, 0, 0}, {100, 100, 0}, {100, 100, 0}}, 2);
  Step(1);  // 100 of 200 units: the corner
  EXPECT_NEAR(go->position().x, 100, 0.5f);
  EXPECT_NEAR(go->position().y, 0, 0.5f);
  Step(1);
  EXPECT_EQ(go->position(), (Vec3{100, 100, 0}));

  Log::Capture log;
  EXPECT_FALSE(tween::AlongPath(go, {{0, 0, 0}, {1, 1, 1}}, 1));
  EXPECT_FALSE(tween::AlongPath(go, {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {4, 4, 4}}, 1));
  EXPECT_TRUE(log.Contains("tween::AlongPath"));
}

TEST(BezierPathTest, DegeneratePathStaysAtItsPoint) {
  const BezierPath path({{5, 5, 0}, {5, 5, 0}, {5, 5, 0}, {5, 5, 0}});
  EXPECT_NEAR(path.length(), 0.f, 1e-3f);
  EXPECT_EQ(path.PointAt(0.5f), (Vec3{5, 5, 0}));
}

}  // namespace
}  // namespace engine::testing
