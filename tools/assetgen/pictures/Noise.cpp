/*
 * Turns whole-number points into repeatable pseudo-random values and blends them into smooth
 * textures. Hash supplies the corner values, At blends the four around a point, and Fbm sums
 * several scales of At. NoiseField runs Fbm once on a coarse grid when built, so that later reads
 * cost just one blend.
 */
#include "tools/assetgen/pictures/Noise.h"

#include <algorithm>
#include <cmath>

namespace assetgen::pictures {

namespace {

// Runs from 0 to 1 with zero slope at both ends, which hides creases where cells meet.
float Fade(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }

}  // namespace

float ValueNoise::Hash(int x, int y) const {
  // Going through 32 bits keeps negative coordinates from spreading their sign over the upper
  // half.
  uint64_t h = seed_ ^ (static_cast<uint64_t>(static_cast<uint32_t>(x)) * 0x9E3779B97F4A7C15ull) ^
               (static_cast<uint64_t>(static_cast<uint32_t>(y)) * 0xC2B2AE3D27D4EB4Full);
  h = (h ^ (h >> 31)) * 0xBF58476D1CE4E5B9ull;
  h = (h ^ (h >> 29)) * 0x94D049BB133111EBull;
  h ^= h >> 32;
  // 24 bits fit a float exactly, so the result never rounds up to 1.
  return static_cast<float>(h & 0xffffff) / static_cast<float>(0x1000000);
}

float ValueNoise::At(float x, float y) const {
  // Floor, unlike a cast, is right below zero: -0.25 lies in cell -1 at 0.75.
  const float fx = std::floor(x), fy = std::floor(y);
  const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
  const float tx = Fade(x - fx), ty = Fade(y - fy);
  const float top = Hash(ix, iy) + (Hash(ix + 1, iy) - Hash(ix, iy)) * tx;
  const float bottom = Hash(ix, iy + 1) + (Hash(ix + 1, iy + 1) - Hash(ix, iy + 1)) * tx;
  return top + (bottom - top) * ty;
}

float ValueNoise::Fbm(float x, float y, int octaves) const {
  float sum = 0, weight = 1, total = 0;
  for (int o = 0; o < octaves; ++o) {
    // Each octave is shifted so that the lattices do not line up.
    sum += weight * At(x + 17.3f * static_cast<float>(o), y - 9.1f * static_cast<float>(o));
    total += weight;
    weight *= 0.5f;
    x *= 2.03f;
    y *= 2.03f;
  }
  // Dividing by the summed weights, 1.75 for three octaves, keeps the range. At least one octave
  // is required.
  return sum / total;
}

NoiseField::NoiseField(const ValueNoise& noise, int width, int height, float featureX, float featureY, int octaves,
                       int step)
    : columns_(width / step + 2), rows_(height / step + 2), step_(step) {
  // The two extra columns and rows give even the last pixel a right and lower neighbour: width 10
  // at step 4 samples 0, 4, 8 and 12.
  values_.resize(static_cast<size_t>(columns_) * static_cast<size_t>(rows_));
  for (int r = 0; r < rows_; ++r)
    for (int c = 0; c < columns_; ++c)
      values_[static_cast<size_t>(r * columns_ + c)] =
          noise.Fbm(static_cast<float>(c * step) / featureX, static_cast<float>(r * step) / featureY, octaves);
}

float NoiseField::At(float x, float y) const {
  // Stopping just short of the last column keeps c + 1 inside the grid.
  const float gx = std::clamp(x / static_cast<float>(step_), 0.f, static_cast<float>(columns_ - 1) - 0.001f);
  const float gy = std::clamp(y / static_cast<float>(step_), 0.f, static_cast<float>(rows_ - 1) - 0.001f);
  const int c = static_cast<int>(gx), r = static_cast<int>(gy);
  const float tx = gx - static_cast<float>(c), ty = gy - static_cast<float>(r);
  const float* row0 = &values_[static_cast<size_t>(r * columns_ + c)];
  const float* row1 = row0 + columns_;
  const float top = row0[0] + (row0[1] - row0[0]) * tx;
  const float bottom = row1[0] + (row1[1] - row1[0]) * tx;
  return top + (bottom - top) * ty;
}

}  // namespace assetgen::pictures
