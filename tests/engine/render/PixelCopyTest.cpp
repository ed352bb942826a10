// Which batches the software renderer may draw as a plain copy: an upright picture at its own
// size, give or take a fraction of a pixel, and nothing that a copy would draw differently.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/render/PixelCopy.h"

namespace engine {
namespace {

constexpr SDL_Color kWhite{255, 255, 255, 255};

// A quad in the order an image draws it: bottom left, bottom right, top right, top left (pixels,
// y down), with the texture's rows running the same way.
std::vector<SDL_Vertex> Quad(float x, float y, float w, float h, std::array<float, 4> uv = {0, 0, 1, 1},
                             SDL_Color color = kWhite) {
  return {{{x, y + h}, color, {uv[0], uv[3]}},
          {{x + w, y + h}, color, {uv[2], uv[3]}},
          {{x + w, y}, color, {uv[2], uv[1]}},
          {{x, y}, color, {uv[0], uv[1]}}};
}

const std::vector<int> kImageIndices{0, 1, 2, 0, 2, 3};

using Rectangle = std::array<int, 4>;  // x, y, w, h
Rectangle Sides(const SDL_Rect& r) { return {r.x, r.y, r.w, r.h}; }

TEST(PixelCopyTest, APictureAtItsOwnSizeIsCopiedAtItsRoundedPlace) {
  const std::optional<PixelCopy> copy = AsPixelCopy(Quad(308.8f, 218.78f, 332.48f, 454.81f), kImageIndices, 333, 455);
  ASSERT_TRUE(copy);
  EXPECT_EQ(Sides(copy->source), (Rectangle{0, 0, 333, 455}));
  // Centred where the quad's centre is: 308.8 + 332.48 / 2 - 333 / 2, 218.78 + 454.81 / 2 - 455 / 2.
  EXPECT_EQ(Sides(copy->destination), (Rectangle{309, 219, 333, 455}));

  // Part of a texture, tinted, with the other diagonal.
  const SDL_Color tint{10, 20, 30, 128};
  const std::optional<PixelCopy> part = AsPixelCopy(Quad(10, 20, 50, 25, {0.25f, 0.5f, 0.75f, 0.75f}, tint),
                                                    std::vector<int>{0, 1, 3, 1, 2, 3}, 100, 100);
  ASSERT_TRUE(part);
  EXPECT_EQ(Sides(part->source), (Rectangle{25, 50, 50, 25}));
  EXPECT_EQ(Sides(part->destination), (Rectangle{10, 20, 50, 25}));
  EXPECT_EQ(part->color.a, 128);
  EXPECT_EQ(part->color.g, 20);
}

TEST(PixelCopyTest, WhatACopyWouldDrawDifferentlyIsLeftToTheTriangles) {
  std::vector<SDL_Vertex> turned = Quad(0, 0, 64, 64);
  turned[2].position.x += 3;  // no longer upright
  std::vector<SDL_Vertex> shaded = Quad(0, 0, 64, 64);
  shaded[1].color.a = 0;
  const struct {
    const char* what;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
  } cases[] = {
      {"drawn at half size", Quad(0, 0, 32, 32), kImageIndices},
      {"a pixel too wide", Quad(0, 0, 65, 64), kImageIndices},
      {"flipped", Quad(0, 0, 64, 64, {1, 0, 0, 1}), kImageIndices},
      {"not upright", turned, kImageIndices},
      {"one corner shaded", shaded, kImageIndices},
      {"triangles sharing a side, not a diagonal", Quad(0, 0, 64, 64), {0, 1, 2, 0, 1, 3}},
      {"one triangle twice", Quad(0, 0, 64, 64), {0, 1, 2, 0, 1, 2}},
      {"an index outside the quad", Quad(0, 0, 64, 64), {0, 1, 2, 0, 2, 4}},
      {"one triangle", Quad(0, 0, 64, 64), {0, 1, 2}},
  };
  for (const auto& c : cases) EXPECT_FALSE(AsPixelCopy(c.vertices, c.indices, 64, 64)) << c.what;
}

}  // namespace
}  // namespace engine
