/*
 * Keeps the list of top-level playables and advances each by scaled or real frame time. Driven
 * decides throughout what counts: alive, not nested and with its target not lost. Callbacks may
 * change the list at any moment, so loops that can run them walk a copy, and finished entries stay
 * listed until Sweep removes them.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Playable.h"

namespace engine {
namespace {

bool Driven(const Playable& p) { return p.alive() && !p.nested() && !p.targetLost(); }

// A component matches its GameObject, but not the reverse: killing by component leaves tweens on
// the object itself running.
bool BelongsTo(const Playable& p, const Object* target) {
  const Object* own = p.target();
  if (!own) return false;
  if (own == target) return true;
  const auto* component = dynamic_cast<const Component*>(own);
  return component && component->gameObject() == target;
}

}  // namespace

TweenManager::TweenManager(Engine& engine)
    : engine_(engine), unloadListener_(engine.scenes().AddUnloadListener([this] { KillUntargeted(); })) {}

// The listener captures this, so it must be gone before the manager is.
TweenManager::~TweenManager() { engine_.scenes().RemoveUnloadListener(unloadListener_); }

void TweenManager::Add(std::shared_ptr<Playable> playable) {
  if (playable) playables_.push_back(std::move(playable));
}

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
  if (updating_) {
    Log::Warning("TweenManager: Update called from inside a tween callback; ignored");
    return;
  }
  updating_ = true;
  // The copied shared_ptrs keep each playable in existence through its own callbacks, and an Add
  // that grows playables_ cannot upset the loop. What a callback adds is not in the copy and first
  // moves next frame.
  const std::vector<std::shared_ptr<Playable>> snapshot = playables_;
  for (const auto& p : snapshot) {
    if (p->targetLost() && p->alive()) p->Kill();  // ends silently: no write, no OnComplete
    // Checked at each playable's turn, since a callback earlier in this loop may have killed or
    // paused it.
    if (!Driven(*p) || p->paused()) continue;
    p->Advance(p->realtime() ? unscaledDeltaTime : deltaTime);
  }
  updating_ = false;
  Sweep();
}

std::vector<std::shared_ptr<Playable>> TweenManager::Matching(const Object* target) const {
  std::vector<std::shared_ptr<Playable>> found;
  if (!target) return found;
  for (const auto& p : playables_)
    if (Driven(*p) && BelongsTo(*p, target)) found.push_back(p);
  return found;
}

int TweenManager::Kill(const Object* target, bool complete) { return KillEach(Matching(target), complete); }

int TweenManager::KillAll(bool complete) { return KillEach(playables_, complete); }

int TweenManager::KillUntargeted() {
  std::vector<std::shared_ptr<Playable>> untargeted;
  for (const auto& p : playables_)
    if (!p->hasTarget()) untargeted.push_back(p);
  // Without completing, so no end values are written.
  return KillEach(untargeted, false);
}

// Takes its own copy: a completion callback may add or kill tweens while we go.
int TweenManager::KillEach(std::vector<std::shared_ptr<Playable>> playables, bool complete) {
  int killed = 0;
  for (const auto& p : playables) {
    // An earlier completion callback may have ended this one already; it is then skipped and not
    // counted.
    if (!Driven(*p)) continue;
    if (complete)
      p->Complete();
    else
      p->Kill();
    ++killed;
  }
  // During Update the sweep is left to Update, which does it once after its loop.
  if (!updating_) Sweep();
  return killed;
}

bool TweenManager::IsTweening(const Object* target) const { return !Matching(target).empty(); }

int TweenManager::TweensActive() const {
  return static_cast<int>(
      std::count_if(playables_.begin(), playables_.end(), [](const auto& p) { return Driven(*p); }));
}

bool TweenManager::AnyPlaying() const {
  return std::any_of(playables_.begin(), playables_.end(), [](const auto& p) { return Driven(*p) && !p->paused(); });
}

// Also true when nothing plays at all, so AnyPlaying has to be asked to tell the two apart. An
// endless loop of exactly 0.5 seconds a cycle counts as slow, one of 0.4 does not.
bool TweenManager::OnlySlowLoopsPlaying() const {
  return std::all_of(playables_.begin(), playables_.end(), [](const auto& p) {
    return !Driven(*p) || p->paused() || (p->loops() < 0 && p->LoopDuration() >= kSlowLoopSeconds);
  });
}

void TweenManager::Sweep() {
  // Playables that were put into a sequence after being added go here too; from then on the
  // sequence moves them.
  std::erase_if(playables_, [](const auto& p) { return !Driven(*p); });
}

}  // namespace engine
