#include "engine/ui/FocusRing.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

namespace engine {
namespace {

constexpr int kCornerSegments = 8;
constexpr float kHalfPi = 1.57079632679f;
constexpr float kTwoPi = 6.28318530718f;

Color WithAlpha(Color c, float a) { return {c.r, c.g, c.b, c.a * a}; }

// Points around a rounded rectangle (counter-clockwise from the right edge's top), the same
// count for every growth, so that two outlines pair up point by point.
void Outline(Rect r, float radius, float grow, std::vector<Vec2>& out) {
  out.clear();
  const float rad = std::max(0.f, radius + grow);
  const Rect g{r.x - grow, r.y - grow, r.width + 2 * grow, r.height + 2 * grow};
  const Vec2 centres[4] = {{g.x + g.width - rad, g.y + g.height - rad},
                           {g.x + rad, g.y + g.height - rad},
                           {g.x + rad, g.y + rad},
                           {g.x + g.width - rad, g.y + rad}};
  for (int corner = 0; corner < 4; ++corner)
    for (int k = 0; k <= kCornerSegments; ++k) {
      const float angle = kHalfPi * (static_cast<float>(corner) + static_cast<float>(k) / kCornerSegments);
      out.push_back({centres[corner].x + rad * std::cos(angle), centres[corner].y + rad * std::sin(angle)});
    }
}

}  // namespace

FocusRing::FocusRing() { SetRaycastTarget(false); }

void FocusRing::AddBand(const Affine& toCanvas, Rect core, float radius, float from, float to, Color inner,
                        Color outer) {
  std::vector<Vec2>& a = innerOutline_;
  std::vector<Vec2>& b = outerOutline_;
  Outline(core, radius, from, a);
  Outline(core, radius, to, b);
  const int n = static_cast<int>(a.size());
  const int base = static_cast<int>(vertices_.size());
  for (int i = 0; i < n; ++i) {
    vertices_.push_back({toCanvas.Apply(a[static_cast<size_t>(i)]), inner, {}});
    vertices_.push_back({toCanvas.Apply(b[static_cast<size_t>(i)]), outer, {}});
  }
  for (int i = 0; i < n; ++i) {
    const int j = (i + 1) % n;
    const int ai = base + 2 * i, bi = ai + 1, aj = base + 2 * j, bj = aj + 1;
    indices_.insert(indices_.end(), {ai, bi, bj, ai, bj, aj});
  }
}

void FocusRing::Draw(DrawList& list, const Affine& objectToCanvas, float alpha) {
  const Color tint = VertexColor(alpha);
  if (tint.a <= 0) return;
  const Rect r = ownerRect();
  // The core line runs `gap` outside the object, its middle at coreWidth / 2 further out.
  const float mid = gap + coreWidth / 2;
  const Rect core{r.x - mid, r.y - mid, r.width + 2 * mid, r.height + 2 * mid};
  const float radius = std::min(cornerRadius, std::min(core.width, core.height) / 2);
  // A slow breath: the halo swells and fades a little, never to nothing.
  const float phase = breathes ? 0.5f + 0.5f * std::sin(kTwoPi * Time::time() / std::max(pulseSeconds, 0.1f)) : 0.5f;
  const float glow = glowWidth * (0.65f + 0.35f * phase);
  const float glowAlpha = 0.7f + 0.3f * phase;

  const auto shade = [&](Color c, float a) {
    return WithAlpha({c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a}, a * tint.a);
  };
  const float halfCore = coreWidth / 2;
  const float rimOut = halfCore + rimWidth;
  vertices_.clear();
  indices_.clear();
  // Inside out: a faint inner halo, the rim, the core, the rim, the outer halo.
  AddBand(objectToCanvas, core, radius, -rimOut - glow / 3, -rimOut, shade(glowColor, 0),
          shade(glowColor, glowAlpha * 0.5f));
  AddBand(objectToCanvas, core, radius, -rimOut, -halfCore, shade(rimColor, 1), shade(rimColor, 1));
  AddBand(objectToCanvas, core, radius, -halfCore, halfCore, shade(coreColor, 1), shade(coreColor, 1));
  AddBand(objectToCanvas, core, radius, halfCore, rimOut, shade(rimColor, 1), shade(rimColor, 1));
  AddBand(objectToCanvas, core, radius, rimOut, rimOut + glow, shade(glowColor, glowAlpha), shade(glowColor, 0));
  list.Add(nullptr, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
           static_cast<int>(indices_.size()));
}

}  // namespace engine
