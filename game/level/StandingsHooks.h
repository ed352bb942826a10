// The versus standings as any level scene may touch them: the solo scene's next level clears
// what a match may have left. The standings implement it, so the solo scene needs none of their code.
#pragma once

namespace game {

class StandingsHooks {
 public:
  virtual ~StandingsHooks() = default;
  // Stops both robots and empties the participant list.
  virtual void Reset() = 0;
};

}  // namespace game
