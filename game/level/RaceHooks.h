// What the HUD hands on to the versus scene's controller on "mainPanel": the race itself (the
// player's progress, the next round, the end of a match, leaving it) is decided in the versus
// scene, and the HUD only tells it what happened. Its presence makes a level scene a versus one.
#pragma once

namespace game {

class RaceHooks {
 public:
  virtual ~RaceHooks() = default;
  // A piece dropped into its own place, or a placement taken back.
  virtual void stepOne() = 0;
  // The player's board is solved: the next round, or the end of the match after the last.
  virtual void PlayerSolved() = 0;
  // Round two, built in place.
  virtual void NextLevel() = 0;
  // The standings changed order: the status rows move to their ranks.
  virtual void RobotBeginSort() = 0;
  // Somebody finished the last round: the result panel, the stored wins, a fresh board model.
  virtual void EndMatch() = 0;
  // The player leaves the match by the HUD's back button.
  virtual void Leave() = 0;
};

}  // namespace game
