#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace assetgen::sound {

// A small stereo room (parallel damped comb filters into series all-pass filters, the classic
// Schroeder-Moorer layout) that turns one mono send into a wide left/right tail.
class Reverb {
 public:
  // roomSize and damping in [0, 1]: larger rooms ring longer, more damping darkens the tail.
  Reverb(double roomSize, double damping);
  // Feeds one sample of the send and returns this sample of the wet tail on each side.
  void Process(float in, float& left, float& right);

 private:
  struct Comb {
    std::vector<float> buffer;
    size_t index = 0;
    float lowPassed = 0;
  };
  struct AllPass {
    std::vector<float> buffer;
    size_t index = 0;
  };
  struct Side {
    std::array<Comb, 8> combs;
    std::array<AllPass, 4> allPasses;
  };
  float Run(Side& side, float in) const;

  float feedback_;
  float damping_;
  Side left_, right_;
};

}  // namespace assetgen::sound
