// The animals among the head pictures: a cat, a bear, a panda, a fox, a frog, a rabbit and a
// penguin in a woolly hat.
#include "tools/assetgen/pictures/HeadParts.h"

namespace assetgen::pictures {

namespace {

// Draws three whiskers on each side that spread outwards: they start 7 apart near the nose and end
// 14 apart. For a nose at (128, 176) the lowest one on the right runs from (154, 189) to (198,
// 190), the highest from (154, 175) to (198, 162).
void PaintWhiskers(Canvas& canvas, Vec nose, Rgb ink) {
  for (int side = -1; side <= 1; side += 2)
    for (int k = -1; k <= 1; ++k) {
      const float s = static_cast<float>(side);
      canvas.Line(nose + Vec{s * 26, 6 + static_cast<float>(k) * 7}, nose + Vec{s * 70, static_cast<float>(k) * 14},
                  2.5f, ink);
    }
}

// A triangle with a flat top and its point down, since y grows downwards. Size 9 at (128, 172)
// gives corners at y 166.6 and the point at y 177.4.
void PaintNose(Canvas& canvas, Vec at, float size, Rgb colour) {
  canvas.Polygon({at + Vec{-size, -size * 0.6f}, at + Vec{size, -size * 0.6f}, at + Vec{0, size * 0.6f}}, colour);
}

}  // namespace

// As in all the animals here, later shapes cover earlier ones, so the order is background, ears,
// head, then the face. Pairs are mirrored about x 128 by a side of -1 and 1: an offset of 84 gives
// x 44 and x 212.
void PaintCat(Canvas& canvas) {
  const Rgb fur = Hex(0xffa54f);
  PaintHeadBackground(canvas, Hex(0xaef0d6));
  for (int side = -1; side <= 1; side += 2) {
    const float s = static_cast<float>(side);
    canvas.Polygon({{128 + s * 84, 120}, {128 + s * 66, 28}, {128 + s * 22, 84}}, fur);
    canvas.Polygon({{128 + s * 72, 104}, {128 + s * 63, 50}, {128 + s * 36, 86}}, Hex(0xffb6c1));
  }
  // Painted after the ears so that it hides their inner lower corners. The gradient's centre lies
  // up and left of the head's own centre.
  canvas.Ellipse({128, 150}, 88, 74, 0, Paint::Radial({110, 120}, 110, Lighter(fur, 0.2f), fur));
  // Three forehead stripes that lean together: their tops stand 16 apart and their lower ends 12.
  for (int k = -1; k <= 1; ++k)
    canvas.Line({128 + static_cast<float>(k) * 16, 84}, {128 + static_cast<float>(k) * 12, 106}, 6, Darker(fur, 0.25f));
  // The two pads reach 6 past the middle and so overlap into one muzzle. They come before the nose
  // and mouth, which would otherwise be hidden.
  for (int side = -1; side <= 1; side += 2)
    canvas.Ellipse({128 + static_cast<float>(side) * 18, 182}, 24, 18, 0, Hex(0xfff3e0));
  PaintEyes(canvas, {128, 146}, 64, 15, Hex(0x43a047));
  PaintNose(canvas, {128, 172}, 9, Hex(0xff6f91));
  // Two half circles of radius 10 centred at x 118 and x 138, so they meet at x 128 under the
  // nose.
  canvas.Arc({118, 180}, 10, 0, kPi, 3, Hex(0x5d4037));
  canvas.Arc({138, 180}, 10, 0, kPi, 3, Hex(0x5d4037));
  PaintWhiskers(canvas, {128, 176}, Hex(0x5d4037));
}

void PaintBear(Canvas& canvas) {
  const Rgb fur = Hex(0x9c6b3f);
  PaintHeadBackground(canvas, Hex(0xffe58a));
  // The ear centres lie about 98 from the middle of the head, whose radius is 86, so more than
  // half of each ear stays visible.
  for (int side = -1; side <= 1; side += 2) {
    canvas.Circle({128 + static_cast<float>(side) * 64, 68}, 34, fur);
    canvas.Circle({128 + static_cast<float>(side) * 64, 68}, 18, Hex(0xe8c39e));
  }
  canvas.Circle({128, 142}, 86, Paint::Radial({108, 116}, 120, Lighter(fur, 0.2f), fur));
  canvas.Ellipse({128, 180}, 42, 32, 0, Hex(0xe8c39e));
  canvas.Ellipse({128, 166}, 14, 10, 0, Hex(0x3e2723));
  canvas.Line({128, 170}, {128, 186}, 3, Hex(0x3e2723));
  canvas.Arc({128, 178}, 16, kPi * 0.2f, kPi * 0.8f, 4, Hex(0x3e2723));
  for (int side = -1; side <= 1; side += 2) {
    canvas.Circle({128 + static_cast<float>(side) * 30, 132}, 9, Hex(0x1a1a1a));
    // The shift of -3 is not multiplied by side, so both eyes catch the light on the same side.
    // The glint reaches about 7 from the eye's centre and stays within its radius of 9.
    canvas.Circle({128 + static_cast<float>(side) * 30 - 3, 129}, 3, Hex(0xffffff));
  }
  PaintCheeks(canvas, {128, 160}, 118, 14);
}

void PaintPanda(Canvas& canvas) {
  const Rgb black = Hex(0x2b2b2b);
  PaintHeadBackground(canvas, Hex(0xffc58a));
  for (int side = -1; side <= 1; side += 2) canvas.Circle({128 + static_cast<float>(side) * 66, 66}, 32, black);
  canvas.Ellipse({128, 144}, 90, 80, 0, Paint::Radial({110, 120}, 120, Hex(0xffffff), Hex(0xe8e8e8)));
  for (int side = -1; side <= 1; side += 2) {
    const float s = static_cast<float>(side);
    // The tilt is multiplied by side, so the two patches lean in mirrored directions. The white
    // and the pupil follow on top, and the pupil sits 2 lower yet stays inside the white: 5 + 2 is
    // less than 9.
    canvas.Ellipse({128 + s * 34, 140}, 22, 30, s * 0.6f, black);
    canvas.Circle({128 + s * 32, 138}, 9, Hex(0xffffff));
    canvas.Circle({128 + s * 32, 140}, 5, Hex(0x1a1a1a));
  }
  canvas.Ellipse({128, 172}, 13, 9, 0, black);
  canvas.Arc({128, 178}, 14, kPi * 0.2f, kPi * 0.8f, 4, black);
  PaintCheeks(canvas, {128, 180}, 120, 15);
}

void PaintFox(Canvas& canvas) {
  const Rgb fur = Hex(0xff7a2f);
  PaintHeadBackground(canvas, Hex(0x8fe3d8));
  for (int side = -1; side <= 1; side += 2) {
    const float s = static_cast<float>(side);
    canvas.Polygon({{128 + s * 88, 120}, {128 + s * 78, 24}, {128 + s * 24, 80}}, fur);
    // The dark tip shares its top corner (78 out, y 24) with the orange ear, so the two points
    // coincide when both are mirrored.
    canvas.Polygon({{128 + s * 84, 58}, {128 + s * 78, 24}, {128 + s * 60, 44}}, Hex(0x3e2723));
    canvas.Polygon({{128 + s * 74, 104}, {128 + s * 72, 48}, {128 + s * 40, 84}}, Hex(0xfff3e0));
  }
  canvas.Polygon({{36, 130}, {70, 82}, {186, 82}, {220, 130}, {170, 206}, {128, 222}, {86, 206}},
                 Paint::Radial({110, 110}, 140, Lighter(fur, 0.2f), fur));
  // Widens the upper face over the pointed shape, which runs down to the chin at (128, 222). Both
  // use the same gradient in canvas coordinates, so no seam shows where they overlap; a change to
  // one paint has to be made in the other too.
  canvas.Ellipse({128, 134}, 90, 56, 0, Paint::Radial({110, 110}, 140, Lighter(fur, 0.2f), fur));
  for (int side = -1; side <= 1; side += 2) {
    const float s = static_cast<float>(side);
    // Both cheek shapes share the chin point (128, 222). Their inner corners at y 176 are 8 apart,
    // which leaves a thin orange wedge between them that closes at the chin.
    canvas.Polygon({{128 + s * 92, 138}, {128 + s * 4, 176}, {128, 222}, {128 + s * 44, 204}}, Hex(0xfffaf0));
  }
  PaintEyes(canvas, {128, 136}, 62, 13, Hex(0x8d6e63));
  canvas.Ellipse({128, 196}, 12, 9, 0, Hex(0x263238));
  canvas.Arc({128, 196}, 14, kPi * 0.25f, kPi * 0.75f, 3, Hex(0x263238));
}

void PaintFrog(Canvas& canvas) {
  const Rgb skin = Hex(0x7cd35a);
  PaintHeadBackground(canvas, Hex(0xe0c8ff));
  // The eye bumps go in before the head. They reach up to y 58 while the head starts at y 96, so
  // the tops stay visible.
  for (int side = -1; side <= 1; side += 2) canvas.Circle({128 + static_cast<float>(side) * 50, 96}, 38, skin);
  canvas.Ellipse({128, 162}, 100, 66, 0, Paint::Radial({110, 140}, 130, Lighter(skin, 0.2f), skin));
  for (int side = -1; side <= 1; side += 2) {
    const Vec eye{128 + static_cast<float>(side) * 50, 94};
    canvas.Circle(eye, 26, Hex(0xffffff));
    canvas.Circle(eye + Vec{0, 4}, 14, Hex(0x1a1a1a));
    // Shifted the same way for both eyes, up and to the left, so the light seems to come from one
    // side.
    canvas.Circle(eye + Vec{-5, -2}, 5, Hex(0xffffff));
    canvas.Circle({128 + static_cast<float>(side) * 8, 150}, 3, Darker(skin, 0.4f));
  }
  // A quarter of a large circle makes a wide, shallow mouth: with radius 64 its ends are about 90
  // apart.
  canvas.Arc({128, 130}, 64, kPi * 0.25f, kPi * 0.75f, 6, Darker(skin, 0.45f));
  PaintCheeks(canvas, {128, 178}, 150, 16);
  // Five spots 28 apart from x 72 to x 184. The odd ones sit 6 higher, so y goes 214, 208, 214,
  // 208, 214.
  for (int k = 0; k < 5; ++k)
    canvas.Circle({72 + static_cast<float>(k) * 28, 214 - static_cast<float>(k % 2) * 6}, 5, Lighter(skin, 0.35f));
}

void PaintRabbit(Canvas& canvas) {
  const Rgb fur = Hex(0xf4f1ee);
  PaintHeadBackground(canvas, Hex(0xffb199));
  for (int side = -1; side <= 1; side += 2) {
    const float s = static_cast<float>(side);
    canvas.Ellipse({128 + s * 36, 58}, 22, 60, s * 0.18f, fur);
    // Uses the same tilt as the outer ear, so the pink part stays in line with it; a new angle has
    // to go into both lines.
    canvas.Ellipse({128 + s * 36, 62}, 11, 44, s * 0.18f, Hex(0xffb6c8));
  }
  canvas.Ellipse({128, 158}, 80, 72, 0, Paint::Radial({110, 130}, 120, Hex(0xffffff), Hex(0xe6e0da)));
  PaintEyes(canvas, {128, 150}, 60, 13, Hex(0x8e5a9e));
  canvas.Ellipse({128, 178}, 9, 7, 0, Hex(0xff6f91));
  canvas.Line({128, 182}, {128, 192}, 3, Hex(0x8d6e63));
  // The teeth are drawn before the two mouth arcs, so the lip line runs over them.
  canvas.Box({122, 200}, 6, 8, 0, 2, Hex(0xffffff));
  canvas.Box({134, 200}, 6, 8, 0, 2, Hex(0xffffff));
  canvas.Arc({118, 186}, 10, kPi * 0.1f, kPi * 0.9f, 3, Hex(0x8d6e63));
  canvas.Arc({138, 186}, 10, kPi * 0.1f, kPi * 0.9f, 3, Hex(0x8d6e63));
  PaintCheeks(canvas, {128, 184}, 104, 13);
  PaintWhiskers(canvas, {128, 184}, Hex(0xbcaaa4));
}

void PaintPenguin(Canvas& canvas) {
  const Rgb black = Hex(0x263238), hat = Hex(0x29b6f6);
  PaintHeadBackground(canvas, Hex(0xcfe3ee));
  canvas.Circle({128, 144}, 92, Paint::Radial({108, 116}, 130, Lighter(black, 0.2f), black));
  // The two circles are 60 apart with radius 44, so they overlap, and together with the ellipse
  // below they form one white face with a dip at the top.
  for (int side = -1; side <= 1; side += 2)
    canvas.Circle({128 + static_cast<float>(side) * 30, 156}, 44, Hex(0xffffff));
  canvas.Ellipse({128, 188}, 58, 38, 0, Hex(0xffffff));
  PaintEyes(canvas, {128, 150}, 58, 12, Hex(0x3e2723));
  canvas.Polygon({{110, 172}, {146, 172}, {128, 196}}, Hex(0xffa000));
  PaintCheeks(canvas, {128, 184}, 96, 13);
  // A woolly hat with a bobble.
  canvas.Cover({40, 30}, {216, 100}, Paint::Linear({60, 40}, Lighter(hat, 0.2f), {200, 100}, hat), 1, [](Vec p) {
    // The larger of two signed distances keeps just the area where both are negative: inside the
    // ellipse and above y 94. At (128, 60) the second is -34 and the point belongs to the hat; at
    // (128, 120) it is 26 and the point is left out, although it lies inside the ellipse.
    return std::max(EllipseDistance(p, {128, 104}, 84, 66, 0), p.y - 94);
  });
  // The brim is centred on y 94, so it hides the straight cut of the hat.
  canvas.Box({128, 94}, 88, 14, 0, 7, Hex(0xffffff));
  for (int k = 0; k < 5; ++k)
    canvas.Line({76 + static_cast<float>(k) * 26, 52}, {76 + static_cast<float>(k) * 26, 80}, 4, Darker(hat, 0.2f),
                0.7f);
  // Reaches down to y 50 while the hat starts at y 38, so the bobble overlaps it and leaves no
  // gap.
  canvas.Circle({128, 34}, 16, Hex(0xffffff));
}

}  // namespace assetgen::pictures
