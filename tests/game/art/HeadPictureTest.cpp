// The versus head pictures: eleven of them, each loading at its full size, opaque (they are shown
// inside a polygon that reaches the picture's edges) and each clearly different from the others.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Resources.h"
#include "engine/render/Texture.h"
#include "engine/testing/Harness.h"

namespace game {
namespace {

constexpr int kHeads = 11;
constexpr int kSize = 256;
constexpr int kStep = 4;  // every fourth pixel of every fourth row is plenty to tell faces apart
// Mean absolute difference per channel (0 to 255) below which two heads would look the same.
constexpr double kAlikeBelow = 20;

std::vector<float> Samples(const engine::Texture& head) {
  std::vector<float> rgb;
  for (int y = 0; y < kSize; y += kStep)
    for (int x = 0; x < kSize; x += kStep) {
      const auto p = head.PixelAt(x, y);
      rgb.insert(rgb.end(), {static_cast<float>(p.r), static_cast<float>(p.g), static_cast<float>(p.b)});
    }
  return rgb;
}

TEST(HeadPictureTest, ElevenOpaqueHeadsAllClearlyDifferent) {
  engine::testing::Harness harness;
  std::vector<std::vector<float>> heads;
  for (int n = 1; n <= kHeads; ++n) {
    const auto head = engine::Resources::LoadPicture("heads/head" + std::to_string(n));
    ASSERT_NE(head, nullptr) << "head" << n;
    ASSERT_EQ(head->width(), kSize);
    ASSERT_EQ(head->height(), kSize);
    for (const auto& [x, y] : {std::pair{0, 0}, {kSize - 1, 0}, {0, kSize - 1}, {kSize / 2, kSize / 2}})
      EXPECT_EQ(head->PixelAt(x, y).a, 255) << "head" << n << " at " << x << "," << y;
    heads.push_back(Samples(*head));
  }
  for (size_t a = 0; a < heads.size(); ++a)
    for (size_t b = a + 1; b < heads.size(); ++b) {
      double sum = 0;
      for (size_t k = 0; k < heads[a].size(); ++k) sum += std::abs(heads[a][k] - heads[b][k]);
      EXPECT_GE(sum / static_cast<double>(heads[a].size()), kAlikeBelow) << "head" << a + 1 << " and head" << b + 1;
    }
}

}  // namespace
}  // namespace game
