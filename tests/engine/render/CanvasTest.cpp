/*
 * Tests the mapping between the canvas, a space of 750 by 1334 units with its origin in the centre
 * and y upwards, and the pixels and window points of a screen, whose y runs downwards. Fit must be
 * called first, since it sets the scale and viewport that the conversions use. The cases cover
 * bars, round trips, high-density displays and a window without a size.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Canvas.h"

namespace engine {
namespace {

struct FitCase {
  int width, height;
  float scale;
  Rect viewport;  // pixels, top-left origin
};

// The scale is the smaller of width / 750 and height / 1334, and the space left over is split
// evenly into two bars. At 1080 by 1920 these are 1.44 and 1.4393, so the height decides: the
// picture is 750 x 1.4393 = 1079.46 wide, with (1080 - 1079.46) / 2 = 0.27 on either side.
TEST(CanvasTest, FitsTheCanvasCentredWithBars) {
  const FitCase cases[] = {
      {750, 1334, 1.f, {0, 0, 750, 1334}},                      // exact
      {375, 667, 0.5f, {0, 0, 375, 667}},                       // half
      {1500, 1334, 1.f, {375, 0, 750, 1334}},                   // wide: bars left and right
      {750, 2668, 1.f, {0, 667, 750, 1334}},                    // tall: bars above and below
      {1334, 750, 750.f / 1334, {456.17f, 0, 421.66f, 750}},    // landscape
      {1080, 1920, 1920.f / 1334, {0.27f, 0, 1079.46f, 1920}},  // a tall phone: height-limited
      {1125, 1334, 1.f, {187.5f, 0, 750, 1334}},
  };
  for (const FitCase& c : cases) {
    Canvas canvas;
    canvas.Fit(c.width, c.height);
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
    EXPECT_NEAR(canvas.scale(), c.scale, 1e-4);
    const Rect v = canvas.viewport();
    EXPECT_NEAR(v.x, c.viewport.x, 0.05);
    EXPECT_NEAR(v.y, c.viewport.y, 0.05);
    EXPECT_NEAR(v.width, c.viewport.width, 0.05);
    EXPECT_NEAR(v.height, c.viewport.height, 0.05);
    // The canvas's corners land on the viewport's corners, y flipped.
    const Vec2 topLeft = canvas.CanvasToPixel({-375, 667});
    const Vec2 bottomRight = canvas.CanvasToPixel({375, -667});
    EXPECT_NEAR(topLeft.x, v.x, 1e-3);
    EXPECT_NEAR(topLeft.y, v.y, 1e-3);
    EXPECT_NEAR(bottomRight.x, v.x + v.width, 1e-3);
    EXPECT_NEAR(bottomRight.y, v.y + v.height, 1e-3);
    // The bars are equal on opposite sides, so the canvas's origin falls on the middle of the
    // window whatever its shape.
    const Vec2 centre = canvas.CanvasToPixel({0, 0});
    EXPECT_NEAR(centre.x, c.width / 2.f, 1e-3);
    EXPECT_NEAR(centre.y, c.height / 2.f, 1e-3);
  }
}

TEST(CanvasTest, WindowPointsRoundTripAtAnyDpi) {
  struct Case {
    int pixelW, pixelH, windowW, windowH;
  };
  // The second and third cases have two pixels to a window point, and the last gives no window
  // size at all, which must still convert both ways.
  const Case cases[] = {{450, 800, 450, 800}, {900, 1600, 450, 800}, {1500, 1000, 750, 500}, {750, 1334, 0, 0}};
  const Vec2 points[] = {{0, 0}, {-375, 667}, {375, -667}, {123.5f, -40.25f}};
  for (const Case& c : cases) {
    Canvas canvas;
    canvas.Fit(c.pixelW, c.pixelH, c.windowW, c.windowH);
    for (Vec2 p : points) {
      const Vec2 back = canvas.WindowToCanvas(canvas.CanvasToWindow(p));
      EXPECT_NEAR(back.x, p.x, 1e-3);
      EXPECT_NEAR(back.y, p.y, 1e-3);
      const Vec2 pixelBack = canvas.PixelToCanvas(canvas.CanvasToPixel(p));
      EXPECT_NEAR(pixelBack.x, p.x, 1e-3);
      EXPECT_NEAR(pixelBack.y, p.y, 1e-3);
    }
  }
}

TEST(CanvasTest, HighDpiWindowCoordinatesAreHalfThePixels) {
  Canvas canvas;
  // The scale is 1600 / 1334 = 1.1994 pixels a unit, or 0.5997 window points a unit. From the
  // centre to the top is 400 points, and 400 / 0.5997 = 667 units.
  canvas.Fit(900, 1600, 450, 800);  // a 2x display
  // The window's centre in event coordinates is the canvas's origin.
  const Vec2 centre = canvas.WindowToCanvas({225, 400});
  EXPECT_NEAR(centre.x, 0, 1e-3);
  EXPECT_NEAR(centre.y, 0, 1e-3);
  // The window's top edge in its middle is the canvas's top edge.
  EXPECT_NEAR(canvas.WindowToCanvas({225, 0}).y, 667, 1e-2);
}

TEST(CanvasTest, EmptyWindowKeepsTheMathsFinite) {
  Canvas canvas;
  // A scale of 0 / 750 would be zero, and converting back from the window divides by it, so Fit
  // has to keep the scale above zero.
  canvas.Fit(0, 0, 0, 0);
  const Vec2 p = canvas.WindowToCanvas({10, 10});
  EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
  EXPECT_GT(canvas.scale(), 0);
}

}  // namespace
}  // namespace engine
