// A small raster canvas of float colours: anti-aliased shapes (from signed distances), gradient
// paints, soft glows, bands between two curves and noise textures laid over the whole picture.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/assetgen/pictures/Color.h"
#include "tools/assetgen/pictures/Distance.h"
#include "tools/assetgen/pictures/Noise.h"
#include "tools/assetgen/pictures/Vec.h"

namespace assetgen::pictures {

// What a shape is filled with: one colour, or a linear or radial blend of two colours,
// evaluated at each pixel the shape covers.
class Paint {
 public:
  // Implicit on purpose: a plain colour is what most shapes are filled with.
  Paint(Rgb solid) : a_(solid), b_(solid) {}
  static Paint Linear(Vec from, Rgb a, Vec to, Rgb b);
  static Paint Radial(Vec centre, float radius, Rgb inner, Rgb outer);

  Rgb At(float x, float y) const {
    switch (kind_) {
      case Kind::kSolid:
        return a_;
      case Kind::kLinear:
        return Mix(a_, b_, Clamp01(Dot(Vec{x, y} - p0_, axis_)));
      case Kind::kRadial:
        return Mix(a_, b_, Clamp01(Length(Vec{x, y} - p0_) / radius_));
    }
    return a_;
  }

 private:
  enum class Kind { kSolid, kLinear, kRadial };
  Kind kind_ = Kind::kSolid;
  Rgb a_, b_;
  Vec p0_, axis_;  // linear: the start and the direction scaled by 1 / length
  float radius_ = 1;
};

// A picture being painted: a width x height grid of colours (x right, y down, pixel centres at
// +0.5) that shapes blend into by their coverage, ready for the writer.
class Canvas {
 public:
  Canvas(int width, int height)
      : width_(width), height_(height), pixels_(static_cast<size_t>(width) * static_cast<size_t>(height)) {}

  int width() const { return width_; }
  int height() const { return height_; }
  Vec size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
  Rgb Get(int x, int y) const { return pixels_[Index(x, y)]; }
  void Set(int x, int y, Rgb c) { pixels_[Index(x, y)] = c; }
  void Blend(int x, int y, Rgb c, float alpha) {
    Rgb& p = pixels_[Index(x, y)];
    p = Mix(p, c, alpha);
  }

  void Fill(const Paint& paint);
  void Circle(Vec c, float r, const Paint& paint, float alpha = 1);
  void Ellipse(Vec c, float rx, float ry, float angle, const Paint& paint, float alpha = 1);
  void Box(Vec c, float hx, float hy, float angle, float rounding, const Paint& paint, float alpha = 1);
  void Line(Vec a, Vec b, float width, const Paint& paint, float alpha = 1);
  void Ring(Vec c, float r, float width, const Paint& paint, float alpha = 1);
  void Arc(Vec c, float r, float from, float to, float width, const Paint& paint, float alpha = 1);
  void Polygon(const std::vector<Vec>& points, const Paint& paint, float alpha = 1);
  // A light that fades out from its centre to nothing at radius r.
  void Glow(Vec c, float r, Rgb colour, float strength);
  // The region between two curves given per pixel column (top[x] above bottom[x]); an empty
  // bottom reaches the lower edge of the picture.
  void Band(const std::vector<float>& top, const std::vector<float>& bottom, const Paint& paint, float alpha = 1);
  // Brightens and darkens every pixel by up to `amount` of itself, following the field.
  void Texture(const NoiseField& field, float amount);

  // Every pixel from a pattern function of the point, averaged over four points inside the pixel
  // so that the pattern's hard edges come out smooth.
  template <class ColourAt>
  void Sample(ColourAt colourAt) {
    for (int y = 0; y < height_; ++y)
      for (int x = 0; x < width_; ++x) {
        const float fx = static_cast<float>(x), fy = static_cast<float>(y);
        const Rgb sum = colourAt(Vec{fx + 0.25f, fy + 0.25f}) + colourAt(Vec{fx + 0.75f, fy + 0.25f}) +
                        colourAt(Vec{fx + 0.25f, fy + 0.75f}) + colourAt(Vec{fx + 0.75f, fy + 0.75f});
        Set(x, y, sum * 0.25f);
      }
  }

  // Any shape given by its signed distance, inside the box lo..hi (pixels).
  template <class Distance>
  void Cover(Vec lo, Vec hi, const Paint& paint, float alpha, Distance distance) {
    const int x0 = std::max(0, static_cast<int>(std::floor(lo.x)) - 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(lo.y)) - 1);
    const int x1 = std::min(width_ - 1, static_cast<int>(std::ceil(hi.x)) + 1);
    const int y1 = std::min(height_ - 1, static_cast<int>(std::ceil(hi.y)) + 1);
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) {
        const Vec p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
        const float coverage = Clamp01(0.5f - distance(p));
        if (coverage > 0) Blend(x, y, paint.At(p.x, p.y), coverage * alpha);
      }
  }

 private:
  size_t Index(int x, int y) const {
    return static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x);
  }

  int width_, height_;
  std::vector<Rgb> pixels_;
};

}  // namespace assetgen::pictures
