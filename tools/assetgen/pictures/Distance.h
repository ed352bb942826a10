// Signed distances (in pixels, negative inside) from a point to the shapes the canvas draws;
// the canvas turns them into anti-aliased coverage.
#pragma once

#include <vector>

#include "tools/assetgen/pictures/Vec.h"

namespace assetgen::pictures {

float CircleDistance(Vec p, Vec centre, float radius);
// An ellipse turned by angle (radians); close to the true distance near its outline.
float EllipseDistance(Vec p, Vec centre, float rx, float ry, float angle);
// A rectangle of half sizes (hx, hy) turned by angle, its corners rounded by `rounding`.
float BoxDistance(Vec p, Vec centre, float hx, float hy, float angle, float rounding);
// A thick segment with round ends.
float LineDistance(Vec p, Vec a, Vec b, float halfWidth);
// The part of a circle's outline from angle `from` to `to` (radians, from < to), thick, round ends.
float ArcDistance(Vec p, Vec centre, float radius, float from, float to, float halfWidth);
// Any simple polygon (either winding).
float PolygonDistance(Vec p, const std::vector<Vec>& points);

}  // namespace assetgen::pictures
