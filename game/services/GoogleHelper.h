// Analytics events and the remote switch. For now only the play-time counter's start, which the
// board model calls when it first comes up.
#pragma once

#include "game/app/SceneSingleton.h"

namespace game {

class GoogleHelper final : public SceneSingleton<GoogleHelper> {
 public:
  void StartTime() {}
};

}  // namespace game
