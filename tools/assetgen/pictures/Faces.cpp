// The people among the head pictures: a girl with a bob, a boy in a cap, a grandpa with glasses
// and a beard, and a girl with pigtails and a bow.
#include "tools/assetgen/pictures/HeadParts.h"

namespace assetgen::pictures {

namespace {

// Positions in these portraits are fixed pixels about the middle line x = 128 and do not scale
// with the canvas.
void PaintShoulders(Canvas& canvas, Rgb shirt) {
  canvas.Ellipse({128, 286}, 112, 70, 0, Paint::Linear({128, 220}, Lighter(shirt, 0.2f), {128, 290}, shirt));
}

// The head goes on last, covering the top of the neck and the inner halves of the ears, whose
// centres lie 70 from the middle, the same as the head's half width. The highlight sits up and to
// the left, as if lit from there.
void PaintFace(Canvas& canvas, Rgb skin) {
  canvas.Box({128, 216}, 22, 26, 0, 8, Darker(skin, 0.12f));  // neck
  for (int side = -1; side <= 1; side += 2)
    canvas.Circle({128 + static_cast<float>(side) * 70, 148}, 14, Darker(skin, 0.06f));
  canvas.Ellipse({128, 142}, 70, 76, 0, Paint::Radial({110, 120}, 100, Lighter(skin, 0.12f), skin));
}

}  // namespace

// The bulk of the hair is painted before the face and the fringe after it, so the face sits
// between them. The eyes follow the fringe and are not covered by it.
void PaintGirlWithBob(Canvas& canvas) {
  const Rgb hair = Hex(0x6b3e1f), skin = Hex(0xffd9b8);
  PaintHeadBackground(canvas, Hex(0xffb3c7));
  canvas.Box({128, 150}, 98, 80, 0, 40, hair);
  canvas.Circle({128, 118}, 96, hair);
  PaintShoulders(canvas, Hex(0x26a69a));
  PaintFace(canvas, skin);
  // Circles of radius 22 set 24 apart overlap into one band, and every second one hangs 4 lower
  // for a wavy edge.
  for (int k = 0; k < 6; ++k) canvas.Circle({68 + 24 * static_cast<float>(k), 88 + (k % 2) * 4.f}, 22, hair);  // fringe
  canvas.Ellipse({128, 70}, 82, 34, 0, hair);
  canvas.Arc({128, 112}, 80, kPi * 1.2f, kPi * 1.5f, 6, Lighter(hair, 0.25f), 0.7f);
  PaintEyes(canvas, {128, 148}, 56, 14, Hex(0x6d4c41));
  PaintCheeks(canvas, {128, 176}, 92, 14);
  PaintSmile(canvas, {128, 190}, 40, Hex(0xa33b3b));
  // A flower clip in the hair.
  for (int k = 0; k < 5; ++k) canvas.Circle(Polar({184, 78}, 9, 2 * kPi * static_cast<float>(k) / 5), 8, Hex(0xffeb3b));
  // Covers the middle, where the five petals meet.
  canvas.Circle({184, 78}, 6, Hex(0xff7043));
}

void PaintBoyWithCap(Canvas& canvas) {
  const Rgb skin = Hex(0xd9a06f), cap = Hex(0xe53935);
  PaintHeadBackground(canvas, Hex(0xa7d8ff));
  PaintShoulders(canvas, Hex(0xffb300));
  PaintFace(canvas, skin);
  for (int side = -1; side <= 1; side += 2)
    canvas.Ellipse({128 + static_cast<float>(side) * 62, 120}, 10, 18, 0, Hex(0x2b1d14));
  canvas.Cover({40, 30}, {216, 112}, Paint::Linear({60, 40}, Lighter(cap, 0.2f), {200, 110}, Darker(cap, 0.1f)), 1,
               [](Vec p) {
                 // Taking the larger distance cuts the ellipse off flat at y = 104, leaving a
                 // dome; the brim then covers part of the cut.
                 return std::max(EllipseDistance(p, {128, 108}, 80, 70, 0), p.y - 104);
               });
  // Centred 32 to the right of the face, so the brim points to one side.
  canvas.Ellipse({160, 106}, 74, 14, 0.05f, Darker(cap, 0.25f));
  canvas.Circle({128, 40}, 7, Darker(cap, 0.2f));
  canvas.Circle({128, 76}, 16, Hex(0xffffff));
  // Ten points, 36 degrees apart, alternate between radius 12 and 5. Starting at -pi / 2 puts the
  // first tip straight up.
  std::vector<Vec> star;
  for (int k = 0; k < 10; ++k)
    star.push_back(Polar({128, 76}, k % 2 ? 5.f : 12.f, -kPi / 2 + kPi * static_cast<float>(k) / 5));
  canvas.Polygon(star, Hex(0x1e88e5));
  PaintEyes(canvas, {128, 146}, 56, 13, Hex(0x4e342e));
  // Three freckles on each cheek: the remainder by 3 steps across one, and the whole division by 3
  // jumps 52 to the other, giving x = 94, 102, 110 and 146, 154, 162.
  for (int k = 0; k < 6; ++k)
    canvas.Circle({94 + static_cast<float>(k % 3) * 8 + (k / 3) * 52.f, 170 + static_cast<float>(k % 2) * 5}, 2.2f,
                  Darker(skin, 0.3f));
  PaintLaugh(canvas, {128, 184}, 44);
}

void PaintGrandpa(Canvas& canvas) {
  const Rgb skin = Hex(0xf6cfa8), white = Hex(0xf7f7f7), grey = Hex(0xd6d6d6);
  PaintHeadBackground(canvas, Hex(0xb8c4ff));
  PaintShoulders(canvas, Hex(0x5c6bc0));
  PaintFace(canvas, skin);
  canvas.Ellipse({104, 88}, 22, 10, -0.5f, Hex(0xffffff), 0.5f);  // the shine on his head
  for (int side = -1; side <= 1; side += 2) {
    const float s = static_cast<float>(side);
    canvas.Ellipse({128 + s * 66, 132}, 16, 30, s * 0.25f, white);         // hair over the ears
    canvas.Arc({128 + s * 30, 140}, 18, kPi * 1.2f, kPi * 1.8f, 7, grey);  // eyebrows
  }
  // The white ellipse is smaller and 2 higher, so the grey shows as a shadow 6 deep below but only
  // 2 above.
  canvas.Ellipse({128, 206}, 50, 32, 0, grey);  // beard
  canvas.Ellipse({128, 204}, 46, 28, 0, white);
  // The eyes come before the glasses so that the rims lie over them. The rims sit 29 from the
  // middle, half of the 58 passed here; keep the two in step.
  PaintEyes(canvas, {128, 152}, 58, 11, Hex(0x5d8fbf));
  for (int side = -1; side <= 1; side += 2)
    canvas.Ring({128 + static_cast<float>(side) * 29, 154}, 21, 5, Hex(0x5d4037));
  canvas.Arc({128, 158}, 10, kPi * 1.15f, kPi * 1.85f, 5, Hex(0x5d4037));
  canvas.Ellipse({128, 176}, 12, 10, 0, Darker(skin, 0.1f));  // nose
  // With y downward, angles between 0 and pi lie below the centre, so this arc curves up at its
  // ends.
  canvas.Arc({128, 200}, 14, kPi * 0.2f, kPi * 0.8f, 4, Hex(0xa33b3b));
  for (int side = -1; side <= 1; side += 2) {
    const float s = static_cast<float>(side);
    canvas.Ellipse({128 + s * 18, 190}, 21, 10, s * 0.25f, grey);  // moustache
    canvas.Ellipse({128 + s * 18, 189}, 19, 8, s * 0.25f, white);
  }
  // The triangles touch at (128, 238) and the knot hides the join. The tie follows the beard,
  // which reaches down to the same height.
  canvas.Polygon({{128, 238}, {100, 224}, {100, 252}}, Hex(0xe53935));  // bow tie
  canvas.Polygon({{128, 238}, {156, 224}, {156, 252}}, Hex(0xe53935));
  canvas.Circle({128, 238}, 7, Hex(0xb71c1c));
}

void PaintGirlWithPigtails(Canvas& canvas) {
  const Rgb hair = Hex(0x2b1a12), skin = Hex(0x9a6648);
  PaintHeadBackground(canvas, Hex(0xd4f29a));
  for (int side = -1; side <= 1; side += 2) {
    const float s = static_cast<float>(side);
    canvas.Circle({128 + s * 92, 150}, 34, hair);
    canvas.Circle({128 + s * 104, 178}, 26, hair);
    canvas.Circle({128 + s * 76, 128}, 10, Hex(0xff4081));  // hair ties
  }
  // Painted before the face, so only a rim of hair is left showing around it.
  canvas.Circle({128, 120}, 84, hair);
  PaintShoulders(canvas, Hex(0xff7043));
  PaintFace(canvas, skin);
  // The ellipse is cut along a slanted hairline, at y = 96 in the middle and 106 at 76 to either
  // side, so the fringe parts at the centre. The box must reach below 106, or the sides would be
  // cut short.
  canvas.Cover({50, 40}, {206, 110}, hair, 1, [](Vec p) {
    return std::max(EllipseDistance(p, {128, 112}, 76, 70, 0), p.y - 96 - 10 * std::abs(p.x - 128) / 76);
  });
  // The bow on top.
  canvas.Polygon({{128, 52}, {96, 34}, {98, 72}}, Hex(0xffd54f));
  canvas.Polygon({{128, 52}, {160, 34}, {158, 72}}, Hex(0xffd54f));
  // The knot goes on last to hide the point where both loops meet.
  canvas.Circle({128, 52}, 9, Hex(0xffb300));
  PaintEyes(canvas, {128, 148}, 56, 14, Hex(0x3e2723));
  PaintCheeks(canvas, {128, 176}, 92, 13);
  PaintLaugh(canvas, {128, 186}, 40);
}

}  // namespace assetgen::pictures
