// A picture made a band of rows at a time is the picture SDL_image makes whole: same size, same
// pixels (give or take a step of rounding), over as many steps as its bands take.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/render/SvgInSlices.h"
#include "engine/render/Texture.h"
#include "tests/engine/render/RenderFixture.h"

namespace engine {
namespace {

// Gradients in user space and in the shape's box, a stroke, curves, a shape across the band
// edges and clear corners: what the game's art holds.
constexpr const char* kArt =
    R"svg(<?xml version="1.0"?>
<svg xmlns="http://www.w3.org/2000/svg" fill="#204080" width="300" height="500" viewBox="0 0 300 500">
  <defs>
    <linearGradient id="sky" x1="0" y1="0" x2="0" y2="500" gradientUnits="userSpaceOnUse">
      <stop offset="0" stop-color="#4cbde9"/><stop offset="1" stop-color="#ffd396"/>
    </linearGradient>
    <radialGradient id="sun" cx="150" cy="200" r="180" gradientUnits="userSpaceOnUse">
      <stop offset="0" stop-color="#fff8d6" stop-opacity="0.9"/><stop offset="1" stop-color="#ffe0a0" stop-opacity="0"/>
    </radialGradient>
    <linearGradient id="hill" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#45bfa9"/><stop offset="1" stop-color="#22999a"/>
    </linearGradient>
  </defs>
  <rect x="10" y="10" width="280" height="480" rx="40" fill="url(#sky)"/>
  <rect width="300" height="500" fill="url(#sun)"/>
  <circle cx="150" cy="250" r="97.3" stroke="#ffffff" stroke-width="7" fill-opacity="0.5"/>
  <path d="M0 430 C 80 370 220 370 300 430 L 300 500 L 0 500 Z" fill="url(#hill)"/>
</svg>
)svg";

class SvgInSlicesTest : public testing::RenderFixture {
 protected:
  std::filesystem::path Write(const std::string& text) {
    const auto file = dir.path() / "art.svg";
    std::ofstream(file) << text;
    return file;
  }
  // Steps of no time at all until whole; how many it took.
  static int Steps(SvgInSlices& slices) {
    int steps = 1;
    while (!slices.Step(0)) ++steps;
    return steps;
  }
  // Colours compared as drawn (weighted by their cover, so that a clear pixel's colour counts
  // for nothing): shape edges may differ by a few steps where the bands round otherwise.
  static void ExpectAlike(const Texture& made, const Texture& whole) {
    ASSERT_EQ(made.width(), whole.width());
    ASSERT_EQ(made.height(), whole.height());
    const auto drawn = [](uint8_t colour, uint8_t alpha) { return colour * alpha / 255; };
    int worst = 0, differ = 0;
    for (int y = 0; y < whole.height(); ++y)
      for (int x = 0; x < whole.width(); ++x) {
        const Pixel a = made.PixelAt(x, y), b = whole.PixelAt(x, y);
        const int most =
            std::max({std::abs(drawn(a.r, a.a) - drawn(b.r, b.a)), std::abs(drawn(a.g, a.a) - drawn(b.g, b.a)),
                      std::abs(drawn(a.b, a.a) - drawn(b.b, b.a)), std::abs(a.a - b.a)});
        worst = std::max(worst, most);
        differ += most > 2 ? 1 : 0;
      }
    EXPECT_LE(worst, 8);
    EXPECT_LE(differ, whole.width() * whole.height() / 1000) << "pixels off by more than 2";
  }
};

TEST_F(SvgInSlicesTest, BandsMakeThePictureSdlImageMakesWhole) {
  const auto file = Write(kArt);
  struct Case {
    int width, height;  // asked for; the aspect is kept
    int pixelsPerBand;
  };
  // Fitted by its width or its height, at scales that put band edges between the file's units,
  // in bands of one row, a few rows, and about the default.
  for (const Case& c : {Case{300, 500, 300}, Case{417, 900, 2000}, Case{999, 333, 7000}, Case{750, 1334, 48 * 1024},
                        Case{123, 205, 1000}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " by " + std::to_string(c.pixelsPerBand));
    SvgInSlices slices(file, c.width, c.height, c.pixelsPerBand);
    const auto whole = Texture::FromSvgFile(file, c.width, c.height);
    ASSERT_TRUE(whole);
    const int rowsPerBand = std::max(1, c.pixelsPerBand / whole->width());
    EXPECT_EQ(Steps(slices), (whole->height() + rowsPerBand - 1) / rowsPerBand) << "a band a step";
    const auto made = slices.Take();
    ASSERT_TRUE(made);
    ExpectAlike(*made, *whole);
  }
}

TEST_F(SvgInSlicesTest, WhatCannotBeCutIsMadeWholeAtTheFirstStep) {
  const std::string art = kArt;
  const auto replaced = [&](const std::string& from, const std::string& to) {
    std::string text = art;
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  // Sizes that would follow the cut-down view box, a view box of another aspect, none at all.
  for (const std::string& text : {replaced(R"(r="180")", R"(r="40%")"), replaced(R"(height="500")", R"(height="400")"),
                                  replaced(R"(viewBox="0 0 300 500")", ""),
                                  replaced(R"(width="300")", R"(width="300" preserveAspectRatio="none")")}) {
    const auto file = Write(text);
    SvgInSlices slices(file, 600, 1000, 100);
    EXPECT_TRUE(slices.Step(0));
    const auto made = slices.Take();
    const auto whole = Texture::FromSvgFile(file, 600, 1000);
    ASSERT_TRUE(made && whole);
    ExpectAlike(*made, *whole);
  }
}

TEST_F(SvgInSlicesTest, AFileThatCannotBeReadGivesNoPicture) {
  for (const std::string& text : {std::string("not a picture"), std::string()}) {
    SvgInSlices slices(Write(text), 600, 1000, 100);
    EXPECT_TRUE(slices.Step(0));
    EXPECT_FALSE(slices.Take());
  }
  SvgInSlices missing(dir.path() / "missing.svg", 600, 1000, 100);
  EXPECT_TRUE(missing.Step(0));
  EXPECT_FALSE(missing.Take());
}

}  // namespace
}  // namespace engine
