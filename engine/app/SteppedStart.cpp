#include "engine/app/SteppedStart.h"

#include <SDL_timer.h>

#include "engine/core/Engine.h"
#include "engine/render/Drawable.h"
#include "engine/render/ResourceCache.h"
#include "engine/render/Traversal.h"

namespace engine {

SteppedStart::Outcome SteppedStart::Step(Engine& engine, double budgetSeconds) {
  if (!built_) {
    if (!engine.scenes().LoadSceneNow(scene_)) return Outcome::Failed;
    built_ = true;
    return Outcome::Working;
  }
  const Uint64 start = SDL_GetPerformanceCounter();
  const auto spent = [start] {
    return static_cast<double>(SDL_GetPerformanceCounter() - start) /
           static_cast<double>(SDL_GetPerformanceFrequency());
  };
  // Nothing runs between steps, so the drawing order is the same at every step.
  std::size_t seen = 0;
  bool stopped = false;
  ResourceCache& resources = engine.Service<ResourceCache>();
  ForEachDrawable(engine.world(), [&](const DrawItem& item) {
    if (seen++ < prepared_ || stopped) return;
    // A large picture is made a band at a time, over as many steps as it takes.
    if (const auto picture = item.drawable->UnmadePicture();
        picture && !resources.MakeArt(picture, budgetSeconds - spent())) {
      stopped = true;
      return;
    }
    item.drawable->Prepare();
    ++prepared_;
    stopped = spent() >= budgetSeconds;
  });
  return seen == prepared_ ? Outcome::Ready : Outcome::Working;
}

}  // namespace engine
