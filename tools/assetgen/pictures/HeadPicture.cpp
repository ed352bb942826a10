/*
 * Paints a head picture by its number and supplies the facial parts that such pictures share. A
 * table of function pointers turns the number into a painter, which draws on a fresh square
 * canvas. The parts keep no state: each works from the centre and sizes it is given, and paired
 * features are mirrored by running `side` over -1 and 1.
 */
#include "tools/assetgen/pictures/HeadPicture.h"

#include <array>

#include "tools/assetgen/pictures/HeadParts.h"

namespace assetgen::pictures {

namespace {

using HeadPainter = void (*)(Canvas&);

// People and animals take turns, so that neighbouring heads in a list look different.
constexpr std::array<HeadPainter, kHeadPictureCount> kHeads = {
    PaintGirlWithBob,      PaintCat,   PaintBoyWithCap, PaintBear,   PaintGrandpa, PaintFox,
    PaintGirlWithPigtails, PaintPanda, PaintFrog,       PaintRabbit, PaintPenguin};

}  // namespace

// Numbers start at 1 and the table at 0, so head 1 is kHeads[0]. A number out of range gives back
// the canvas unpainted.
Canvas PaintHeadPicture(int number) {
  Canvas canvas(kHeadPictureSize, kHeadPictureSize);
  if (number >= 1 && number <= kHeadPictureCount) kHeads[static_cast<size_t>(number - 1)](canvas);
  return canvas;
}

void PaintHeadBackground(Canvas& canvas, Rgb colour) {
  const Vec c = canvas.size() * 0.5f;
  canvas.Fill(Paint::Radial(c - Vec{30, 40}, 200, Lighter(colour, 0.35f), Darker(colour, 0.08f)));
  // The dots stand 22.5 degrees apart and reach 117 pixels from the centre, inside the half-width
  // of 128.
  for (int k = 0; k < 16; ++k)
    canvas.Circle(Polar(c, 112, 2 * kPi * static_cast<float>(k) / 16), 5, Lighter(colour, 0.5f), 0.7f);
}

void PaintEyes(Canvas& canvas, Vec centre, float apart, float size, Rgb iris) {
  for (int side = -1; side <= 1; side += 2) {
    const Vec eye = centre + Vec{static_cast<float>(side) * apart / 2, 0};
    canvas.Ellipse(eye, size * 0.8f, size, 0, Hex(0xffffff));
    canvas.Circle(eye + Vec{0, size * 0.15f}, size * 0.62f, iris);
    canvas.Circle(eye + Vec{0, size * 0.15f}, size * 0.34f, Hex(0x1a1a1a));
    canvas.Circle(eye + Vec{-size * 0.2f, -size * 0.12f}, size * 0.2f, Hex(0xffffff));
  }
}

void PaintHappyEyes(Canvas& canvas, Vec centre, float apart, float size, Rgb ink) {
  for (int side = -1; side <= 1; side += 2)
    canvas.Arc(centre + Vec{static_cast<float>(side) * apart / 2, size * 0.4f}, size * 0.8f, kPi * 1.15f, kPi * 1.85f,
               size * 0.3f, ink);
}

// The arc is the bottom of a circle whose centre is raised. For a width of 40 the radius is 24 and
// the centre 18 higher, so the smile dips 6 below `centre`.
void PaintSmile(Canvas& canvas, Vec centre, float width, Rgb ink) {
  canvas.Arc(centre - Vec{0, width * 0.45f}, width * 0.6f, kPi * 0.2f, kPi * 0.8f, width * 0.11f, ink);
}

void PaintLaugh(Canvas& canvas, Vec centre, float width) {
  const float r = width / 2;
  // The larger of two distances keeps only what lies inside both shapes, here the lower half of
  // the circle.
  canvas.Cover(centre - Vec{r, r}, centre + Vec{r, r}, Hex(0x7a1f2b), 1,
               [&](Vec p) { return std::max(CircleDistance(p, centre, r), centre.y - p.y); });
  // The same trick clips the tongue to the mouth, 2 pixels in from its rim.
  canvas.Cover(centre - Vec{r, r}, centre + Vec{r, r}, Hex(0xff7d8c), 1, [&](Vec p) {
    return std::max(CircleDistance(p, centre + Vec{0, r * 0.55f}, r * 0.5f), CircleDistance(p, centre, r - 2));
  });
  canvas.Box(centre + Vec{0, r * 0.1f}, r * 0.7f, r * 0.12f, 0, 2, Hex(0xffffff));
}

void PaintCheeks(Canvas& canvas, Vec centre, float apart, float size) {
  for (int side = -1; side <= 1; side += 2)
    canvas.Ellipse(centre + Vec{static_cast<float>(side) * apart / 2, 0}, size, size * 0.65f, 0, Hex(0xff8a9a), 0.55f);
}

}  // namespace assetgen::pictures
