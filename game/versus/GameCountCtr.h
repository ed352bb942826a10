// The versus standings: the match's participants in rank order, the two robots' timed progress,
// and the questions the versus screens ask of them (who leads, the player's rank, the warning).
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Routine.h"
#include "game/app/SceneSingleton.h"
#include "game/level/StandingsHooks.h"
#include "game/versus/PlayerData.h"
#include "game/versus/VersusMessages.h"

namespace game {

class VersusHudHooks;

class GameCountCtr final : public SceneSingleton<GameCountCtr>, public StandingsHooks {
 public:
  static constexpr std::string_view kRobot1Routine = "EAutoRobot11";
  static constexpr std::string_view kRobot2Routine = "EAutoRobot22";

  // Index 0 leads. Records are replaced by copies when they change place, so look a participant
  // up again after anything that may re-sort.
  std::vector<std::shared_ptr<PlayerData>> players;

  // Stops both robots (a pending wait or round change is dropped) and empties the standings.
  void Reset() override;
  // The robots start at once in a local match; in an online one the server moves every seat.
  void RobotStart();
  // The match is raced on a server: progress comes from ApplyStandings.
  void SetOnline(bool online) { online_ = online; }
  bool online() const { return online_; }
  // The server's standings, leader first: each seat's round and step, in that order.
  void ApplyStandings(const std::vector<online::Standing>& standings);
  // A person left the seat and a robot plays on from there, under name.
  void TakeOverSeat(int seat, const std::string& name);
  // The server is gone mid-match: the other seats go on as the game's robots from where they stand.
  void GoOnAlone();
  // One step of the robot after its wait; longorshort false first moves a robot that has just
  // finished round one on to round two.
  engine::Routine EAutoRobot11(bool longorshort);
  engine::Routine EAutoRobot22(bool longorshort);
  void AutoRobot1();
  void AutoRobot2();

  std::shared_ptr<PlayerData> FindPlayerWithType(int type) const;
  void SortMe();
  void NofityPlayerAdd() { SortMe(); }
  bool selfIsBest(int type) const;
  bool PlayerSuccess() const;
  int PlayerInSort() const;
  bool HasOneSuccess() const;
  bool needFlash() const;

 private:
  struct Robot {
    int type;
    std::string_view routine;
  };
  static Robot Robot1();
  static Robot Robot2();
  static Robot RobotOfType(int type);
  bool online_ = false;

  engine::Routine RobotWait(Robot robot, bool longorshort);
  void RobotStep(Robot robot);
  bool NearTheEnd(int type) const;
  // The running level scene's versus hooks, or null when no live HUD implementing them is recorded.
  static VersusHudHooks* hud();
};

}  // namespace game
