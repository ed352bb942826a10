// The first scene built in short steps, for a page, whose main thread must return to the browser
// often: the scene itself in one step, then its drawables prepared (text laid out, art made) a
// few a step (a large picture a band of rows at a time), so that the first frame finds them ready
// and no step keeps the page busy long.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

class Engine;

class SteppedStart {
 public:
  enum class Outcome { Working, Ready, Failed };

  explicit SteppedStart(std::string_view scene) : scene_(scene) {}

  // The next step: the scene's build, or drawables prepared until about budgetSeconds have gone
  // (at least one). Ready once every drawable of the scene is prepared; Failed when the scene
  // cannot be built.
  Outcome Step(Engine& engine, double budgetSeconds);

 private:
  std::string scene_;
  bool built_ = false;
  std::size_t prepared_ = 0;  // drawables prepared so far, in drawing order
};

}  // namespace engine
