// Smooth value noise over the plane, seeded, and a precomputed coarse field of layered noise
// that whole-picture textures sample cheaply pixel by pixel.
#pragma once

#include <cstdint>
#include <vector>

namespace assetgen::pictures {

// Value noise: a seeded random value at every whole-number point of the plane, blended smoothly
// in between; stateless apart from its seed, so it is safe to share between painters.
class ValueNoise {
 public:
  explicit ValueNoise(uint64_t seed) : seed_(seed) {}
  // In [0, 1], one feature per unit.
  float At(float x, float y) const;
  // Several octaves, each twice as fine and half as strong; in [0, 1].
  float Fbm(float x, float y, int octaves) const;
  // A cheap per-point hash in [0, 1), for grain and scattering.
  float Hash(int x, int y) const;

 private:
  uint64_t seed_;
};

// Layered noise sampled every `step` pixels over a width x height picture, read back bilinearly;
// features are about featureX wide and featureY high.
class NoiseField {
 public:
  NoiseField(const ValueNoise& noise, int width, int height, float featureX, float featureY, int octaves, int step = 4);
  float At(float x, float y) const;

 private:
  int columns_, rows_, step_;
  std::vector<float> values_;
};

}  // namespace assetgen::pictures
