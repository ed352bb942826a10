#include "engine/app/SteppedStart.h"

#include "engine/core/Engine.h"
#include "engine/core/Stopwatch.h"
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
  const Stopwatch spent;
  // Nothing runs between steps, so the drawing order is the same at every step.
  std::size_t seen = 0;
  bool stopped = false;
  ResourceCache& resources = engine.Service<ResourceCache>();
  ForEachDrawable(engine.world(), [&](const DrawItem& item) {
    if (seen++ < prepared_ || stopped) return;
    // A large picture is made a band at a time, over as many steps as it takes.
    if (const auto picture = item.drawable->UnmadePicture();
        picture && !resources.MakeArt(picture, budgetSeconds - spent.seconds())) {
      stopped = true;
      return;
    }
    item.drawable->Prepare();
    ++prepared_;
    stopped = spent.seconds() >= budgetSeconds;
  });
  return seen == prepared_ ? Outcome::Ready : Outcome::Working;
}

}  // namespace engine
