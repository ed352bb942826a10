// Where the rules draw their random numbers: the game hands in the engine's shared generator, so
// that a seeded run cuts its boards exactly as before; a program without the engine uses SeededRandom.
#pragma once

namespace game {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // An integer from min up to but not including max; min when max <= min.
  virtual int Range(int min, int max) = 0;
};

}  // namespace game
