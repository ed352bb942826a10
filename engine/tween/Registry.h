// Internal to the tween module: hands a newly made tween or sequence to the running engine's
// TweenManager, which plays it from its next Update.
#pragma once

#include <memory>

#include "engine/core/Engine.h"
#include "engine/tween/Playable.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

namespace engine {

inline TweenManager& Tweens() { return Engine::Get().Service<TweenManager>(); }

inline Tween Register(std::shared_ptr<Playable> playable) {
  Tweens().Add(playable);
  return Tween(std::move(playable));
}

}  // namespace engine
