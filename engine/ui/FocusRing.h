// The keyboard focus ring: a soft glowing rounded outline drawn just outside the object's
// rectangle, a bright core line in a dark rim with a warm halo that breathes slowly.
#pragma once

#include <vector>

#include "engine/render/DrawList.h"
#include "engine/ui/Graphic.h"

namespace engine {

class FocusRing : public Graphic {
 public:
  FocusRing();

  Color coreColor = Color::Hex(0xfffbe8);
  Color rimColor = Color::Hex(0x1e2f56, 0.7f);
  Color glowColor = Color::Hex(0xffb21e);
  float gap = 4;  // between the object's edge and the core line
  float coreWidth = 5;
  float rimWidth = 2.5f;    // on both sides of the core
  float glowWidth = 22;     // the halo's reach beyond the rim at its widest
  float cornerRadius = 40;  // of the core line; kept below half the shorter side
  float pulseSeconds = 1.6f;
  bool breathes = true;  // off: the halo holds still midway (for players who ask for less motion)

  void Draw(DrawList& list, const Affine& objectToCanvas, float alpha) override;

 private:
  // A band between two outlines of the rounded rectangle grown by `from` and `to`, coloured
  // inner to outer, appended to the buffers.
  void AddBand(const Affine& toCanvas, Rect core, float radius, float from, float to, Color inner, Color outer);

  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<Vec2> innerOutline_, outerOutline_;
};

}  // namespace engine
