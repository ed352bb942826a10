// The engine service that drives every tween and sequence not inside a sequence, once a frame
// in the tween phase; ends those whose target is destroyed, and kills by target or all.
#pragma once

#include <memory>
#include <vector>

namespace engine {

class Engine;
class Object;
class Playable;

class TweenManager {
 public:
  explicit TweenManager(Engine& engine);
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // Shortcuts register what they create; it is first moved by the next Update.
  void Add(std::shared_ptr<Playable> playable);

  // Called by the application once per frame, after the Updates and timed routines and before
  // the destruction queue. Works on a snapshot: callbacks may start or kill tweens, itself included.
  void Update(float deltaTime, float unscaledDeltaTime);

  // Kills every tween and sequence whose target is this object or, for a GameObject, one of its
  // components (a fade on its Image counts as the object's). Returns how many were alive.
  // complete: jump each to its end and run its OnComplete first.
  int Kill(const Object* target, bool complete = false);
  int KillAll(bool complete = false);
  bool IsTweening(const Object* target) const;
  // Kills the tweens and sequences that belong to no object: they belong to the scene, and their
  // callbacks may point into it. Runs when a scene load begins; give a sequence a target that
  // survives loads to keep it.
  int KillUntargeted();
  // Alive tweens and sequences, counting a sequence as one and paused ones too.
  int TweensActive() const;
  // Whether any of them will move on the next Update (alive and not paused).
  bool AnyPlaying() const;
  // Whether every one that moves is an endless loop of at least kSlowLoopSeconds a cycle (a
  // pulsing light, a bobbing hint hand): a slow decoration, which looks the same drawn less often.
  bool OnlySlowLoopsPlaying() const;
  static constexpr double kSlowLoopSeconds = 0.5;

 private:
  std::vector<std::shared_ptr<Playable>> Matching(const Object* target) const;
  int KillEach(std::vector<std::shared_ptr<Playable>> playables, bool complete);
  void Sweep();

  Engine& engine_;
  std::vector<std::shared_ptr<Playable>> playables_;
  bool updating_ = false;
  int unloadListener_ = 0;
};

}  // namespace engine
