// Pieces of outdoor scenes that several themes share: skies with wisps and a sun, clouds, birds,
// gulls, rolling and jagged horizon lines, trees and small houses.
#pragma once

#include <vector>

#include "tools/assetgen/pictures/Canvas.h"
#include "tools/assetgen/pictures/Palettes.h"
#include "tools/assetgen/pictures/Rng.h"

namespace assetgen::pictures {

// The whole canvas: a gradient from the sky's top down to its horizon colour at y = horizon,
// a wide glow around the sun and thin wisps of cloud, so that no stretch of sky is plain.
void PaintSky(Canvas& canvas, const Sky& sky, float horizon, Vec sun, Rng& rng);
void PaintSun(Canvas& canvas, Vec at, float radius, Rgb colour);
// Puffy clouds all across the sky between the heights yFrom and yTo.
void PaintClouds(Canvas& canvas, Rng& rng, float yFrom, float yTo, Rgb colour, Rgb shade);
// One cloud of a few puffs on a flat base; scale 1 is about 200 pixels wide.
void PaintCloud(Canvas& canvas, Vec centre, float scale, Rgb colour, Rgb shade, Rng& rng);
void PaintBirds(Canvas& canvas, Rng& rng, int count, Vec lo, Vec hi, Rgb colour);
// One gull in flight, its wings bent; span is one wing's length.
void PaintGull(Canvas& canvas, Vec at, float span, Rgb colour);

// A smooth line of hills around `base` (y per pixel column), rising and falling by `amplitude`.
std::vector<float> RollingLine(int width, float base, float amplitude, float wavelength, Rng& rng);
// A line of sharp mountain peaks.
std::vector<float> PeakLine(int width, float base, float amplitude, float wavelength, Rng& rng);
// The same line moved down by dy.
std::vector<float> Shifted(const std::vector<float>& line, float dy);
float At(const std::vector<float>& line, float x);

// The ground below `line`, down to `depth` pixels under it, split into fields of their own colours
// by slanting hedges; some fields are ploughed in soft rows.
void PaintFields(Canvas& canvas, const std::vector<float>& line, float depth, const std::vector<Rgb>& crops, Rng& rng);

// Trees and houses stand on their foot point and scale with `size` (about their height).
void PaintRoundTree(Canvas& canvas, Vec foot, float size, Rgb leaves, Rgb trunk);
void PaintPine(Canvas& canvas, Vec foot, float size, Rgb leaves, Rgb trunk);
void PaintHouse(Canvas& canvas, Vec foot, float size, Rgb wall, Rgb roof, Rng& rng);

}  // namespace assetgen::pictures
