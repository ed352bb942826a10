/*
 * Turns a frequency and a sharpness q into the five normalised coefficients that Process runs on;
 * each setter derives cosine and alpha, then hands its own numerators to Set.
 */
#include "tools/assetgen/sounds/Biquad.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/assetgen/sounds/Signal.h"

namespace assetgen::sound {
namespace {

struct Angle {
  double cosine, alpha;
};

// Keeps the corner inside (0, Nyquist) so a sweep that overshoots cannot make the filter blow up.
Angle AngleOf(double hz, double q) {
  // At most 0.9 pi, so the sine stays positive, alpha too, and the a0 of 1 + alpha that Set
  // divides by stays above 1.
  const double w = 2 * std::numbers::pi * std::clamp(hz, 10.0, 0.45 * kSampleRate) / kSampleRate;
  return {std::cos(w), std::sin(w) / (2 * std::max(q, 0.05))};
}

}  // namespace

void Biquad::SetLowPass(double hz, double q) {
  const auto [c, alpha] = AngleOf(hz, q);
  Set((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

void Biquad::SetHighPass(double hz, double q) {
  const auto [c, alpha] = AngleOf(hz, q);
  Set((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

void Biquad::SetBandPass(double hz, double q) {
  const auto [c, alpha] = AngleOf(hz, q);
  // The numerators sum to zero, so a constant input settles to silence.
  Set(alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha);
}

void Biquad::Set(double b0, double b1, double b2, double a0, double a1, double a2) {
  b0_ = b0 / a0;
  b1_ = b1 / a0;
  b2_ = b2 / a0;
  a1_ = a1 / a0;
  a2_ = a2 / a0;
}

}  // namespace assetgen::sound
