#pragma once

namespace assetgen::sound {

// A second-order filter section in the usual cookbook forms, with its own state. Set it once,
// or retune it every sample for sweeps (the state carries over, so a sweep stays smooth).
class Biquad {
 public:
  void SetLowPass(double hz, double q);
  void SetHighPass(double hz, double q);
  // Band pass with 0 dB at the centre.
  void SetBandPass(double hz, double q);

  float Process(float in) {
    const double out = b0_ * in + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = in;
    y2_ = y1_;
    y1_ = out;
    return static_cast<float>(out);
  }

 private:
  // Stores the coefficients divided by a0.
  void Set(double b0, double b1, double b2, double a0, double a1, double a2);

  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

}  // namespace assetgen::sound
