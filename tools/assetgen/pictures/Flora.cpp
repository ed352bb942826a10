/*
 * Builds each plant or insect from a few overlapping canvas shapes, painted back to front, so the
 * order of the calls decides what covers what. Every measure is a fraction of the size passed in,
 * and y grows downwards, so a negative y offset points up. Functions that take an Rng draw their
 * turn, tilt or petal count from it, and an added or removed draw changes everything painted
 * afterwards with the same generator. PaintMeadowFlowers scatters grass over the ground and reuses
 * PaintFlower for the blooms.
 */
#include "tools/assetgen/pictures/Flora.h"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/pictures/Scenery.h"

namespace assetgen::pictures {

// The petals' gradient is centred on the flower rather than on each petal, so all five are
// lightest near the middle. Petal centres lie at 0.55 r with a half-length of 0.5 r, so the tips
// reach 1.05 r, just past the nominal radius.
void PaintFlower(Canvas& canvas, Vec at, float r, Rgb petals, Rng& rng) {
  const float turn = rng.Range(0, kPi);
  for (int p = 0; p < 5; ++p) {
    const float a = turn + 2 * kPi * static_cast<float>(p) / 5;
    canvas.Ellipse(Polar(at, r * 0.55f, a), r * 0.5f, r * 0.36f, a,
                   Paint::Radial(at, r, Lighter(petals, 0.35f), petals));
  }
  canvas.Circle(at, r * 0.34f, Paint::Radial(at - Vec{r * 0.1f, r * 0.1f}, r * 0.4f, Hex(0xffe082), Hex(0xf9a825)));
}

void PaintDaisy(Canvas& canvas, Vec at, float r, Rgb petals, Rgb middle, Rng& rng) {
  const int count = rng.Int(11, 16);
  const float turn = rng.Range(0, kPi);
  for (int p = 0; p < count; ++p) {
    const float a = turn + 2 * kPi * static_cast<float>(p) / static_cast<float>(count);
    // The parity of p is used as the blend weight, 0 or 1, so plain and darker petals alternate
    // and narrow neighbours stay distinct.
    canvas.Ellipse(Polar(at, r * 0.58f, a), r * 0.44f, r * 0.13f, a,
                   Mix(petals, Darker(petals, 0.2f), static_cast<float>(p % 2)));
  }
  canvas.Circle(at, r * 0.3f, Paint::Radial(at - Vec{r * 0.08f, r * 0.08f}, r * 0.32f, Lighter(middle, 0.3f), middle));
  // The dots sit at 0 to 5 radians, about 57 degrees apart, which nearly closes the circle without
  // computing an even division.
  for (int d = 0; d < 6; ++d)
    canvas.Circle(Polar(at, r * 0.16f, static_cast<float>(d)), r * 0.04f, Darker(middle, 0.35f));
}

void PaintTulip(Canvas& canvas, Vec at, float r, Rgb petals) {
  // The cup and the pointed rim share this one gradient, laid over the whole flower, so no seam
  // shows where they overlap.
  const Paint body = Paint::Linear(at - Vec{0, r}, Lighter(petals, 0.3f), at + Vec{0, r}, Darker(petals, 0.2f));
  canvas.Ellipse(at + Vec{0, r * 0.15f}, r * 0.62f, r * 0.72f, 0, body);
  canvas.Polygon(
      {at + Vec{-r * 0.62f, 0}, at + Vec{-r * 0.5f, -r * 0.95f}, at + Vec{-r * 0.15f, -r * 0.3f},
       at + Vec{0, -r * 1.05f}, at + Vec{r * 0.15f, -r * 0.3f}, at + Vec{r * 0.5f, -r * 0.95f}, at + Vec{r * 0.62f, 0}},
      body);
  canvas.Ellipse(at + Vec{-r * 0.2f, -r * 0.1f}, r * 0.12f, r * 0.4f, 0.2f, Lighter(petals, 0.45f), 0.6f);
}

void PaintRose(Canvas& canvas, Vec at, float r, Rgb petals, Rng& rng) {
  canvas.Circle(at, r, Paint::Radial(at, r, Lighter(petals, 0.15f), Darker(petals, 0.1f)));
  const float turn = rng.Range(0, 2 * kPi);
  // The arcs have radii of 0.85, 0.66, 0.47 and 0.28 r. Each covers 4.2 radians and starts 1.9
  // radians after the one before, so the open gaps wander round and the arcs read as a spiral.
  for (int k = 0; k < 4; ++k) {
    const float rr = r * (0.85f - 0.19f * static_cast<float>(k));
    const float a = turn + 1.9f * static_cast<float>(k);
    canvas.Arc(at, rr, a, a + 4.2f, std::max(1.5f, r * 0.09f), Darker(petals, 0.3f));
  }
}

// The base is the stalk end, not the centre: the ellipse is centred halfway to the tip so that it
// touches both ends.
void PaintLeaf(Canvas& canvas, Vec base, float length, float angle, Rgb colour) {
  const Vec tip = Polar(base, length, angle);
  const Vec mid = (base + tip) * 0.5f;
  canvas.Ellipse(mid, length / 2, length * 0.2f, angle,
                 Paint::Linear(base, Lighter(colour, 0.15f), tip, Darker(colour, 0.1f)));
  canvas.Line(base, Polar(base, length * 0.85f, angle), std::max(1.f, length * 0.035f), Darker(colour, 0.3f), 0.7f);
}

void PaintButterfly(Canvas& canvas, Vec at, float size, Rgb wings, Rng& rng) {
  const float tilt = rng.Range(-0.5f, 0.5f);
  for (int side = -1; side <= 1; side += 2) {
    // The sign s mirrors offsets and wing angles for the two sides, while the tilt turns the whole
    // insect together. The body comes after the loop to cover the wing roots.
    const float s = static_cast<float>(side);
    const Vec upper = at + Rotate(Vec{s * size * 0.5f, -size * 0.25f}, tilt);
    const Vec lower = at + Rotate(Vec{s * size * 0.38f, size * 0.3f}, tilt);
    canvas.Ellipse(upper, size * 0.5f, size * 0.38f, tilt + s * 0.5f,
                   Paint::Radial(at, size, Lighter(wings, 0.3f), Darker(wings, 0.2f)));
    canvas.Ellipse(lower, size * 0.34f, size * 0.26f, tilt - s * 0.4f, Lighter(wings, 0.15f));
    canvas.Circle(upper + Rotate(Vec{s * size * 0.12f, -size * 0.05f}, tilt), size * 0.12f, Hex(0xffffff), 0.85f);
  }
  const Vec head = at + Rotate(Vec{0, -size * 0.42f}, tilt), tail = at + Rotate(Vec{0, size * 0.42f}, tilt);
  canvas.Line(head, tail, size * 0.14f, Hex(0x3e2723));
  canvas.Line(head, head + Rotate(Vec{-size * 0.2f, -size * 0.3f}, tilt), 1.5f, Hex(0x3e2723));
  canvas.Line(head, head + Rotate(Vec{size * 0.2f, -size * 0.3f}, tilt), 1.5f, Hex(0x3e2723));
}

void PaintMeadowFlowers(Canvas& canvas, Rng& rng, const std::vector<float>& ground, int count,
                        const std::vector<Rgb>& colours) {
  const float w = canvas.size().x, h = canvas.size().y;
  for (int k = 0; k < count; ++k) {
    const float x = rng.Range(0, w);
    const float top = At(ground, x);
    const float y = rng.Range(top + 8, h + 10);
    // Depth runs from 0 at the ground line to 1 at the bottom edge: with top 600, h 1000 and y 800
    // it is 0.5, giving a base size of 13. The max avoids dividing by zero where the ground meets
    // the bottom.
    const float near = Clamp01((y - top) / std::max(1.f, h - top));
    const float s = rng.Range(0.7f, 1.2f) * (7 + 12 * near);
    const Vec at{x, y};
    canvas.Line(at, at + Vec{rng.Range(-4, 4), -s * 1.5f}, 2 + near, Hex(0x33691e), 0.8f);
    canvas.Line(at, at + Vec{rng.Range(-9, -3), -s * 1.1f}, 2, Hex(0x558b2f), 0.8f);
    // Two plants in three carry a flower, at the height of the first blade's tip; the rest stay
    // plain grass.
    if (k % 3 != 2) PaintFlower(canvas, at - Vec{0, s * 1.5f}, s * 0.75f, rng.Pick(colours), rng);
  }
}

}  // namespace assetgen::pictures
