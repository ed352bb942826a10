/*
 * Moves the ranked list of participants forward in one of two ways: robot coroutines that wait,
 * step and start their next turn, or standings that arrive from a server. Both ways end in SortMe,
 * which puts the leader first and then tells the HUD. online_ chooses between them, and GoOnAlone
 * switches a running match from the server to the robots.
 */
#include "game/versus/GameCountCtr.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/app/AppUtil.h"
#include "game/core/GameHelper.h"
#include "game/level/VersusHudHooks.h"

namespace game {

// The name is the handle by which a robot's coroutine is started and stopped, so the two robots
// need different ones.
GameCountCtr::Robot GameCountCtr::Robot1() { return {AppUtil::ROBOT1, kRobot1Routine}; }
GameCountCtr::Robot GameCountCtr::Robot2() { return {AppUtil::ROBOT2, kRobot2Routine}; }

// Also returns to local mode, so SetOnline(true) has to come after Reset and before RobotStart.
void GameCountCtr::Reset() {
  StopCoroutine(kRobot1Routine);
  StopCoroutine(kRobot2Routine);
  players.clear();
  online_ = false;
}

void GameCountCtr::RobotStart() {
  if (online_) return;
  StartCoroutine(std::string(kRobot1Routine), EAutoRobot11(true));
  StartCoroutine(std::string(kRobot2Routine), EAutoRobot22(true));
}

engine::Routine GameCountCtr::EAutoRobot11(bool longorshort) { return RobotWait(Robot1(), longorshort); }
engine::Routine GameCountCtr::EAutoRobot22(bool longorshort) { return RobotWait(Robot2(), longorshort); }
void GameCountCtr::AutoRobot1() { RobotStep(Robot1()); }
void GameCountCtr::AutoRobot2() { RobotStep(Robot2()); }

// robot is taken by value because the coroutine outlives the caller's temporary; its name views a
// static constant and stays valid.
engine::Routine GameCountCtr::RobotWait(Robot robot, bool longorshort) {
  if (!longorshort) {
    // The record is looked up after this wait, as a sort in the meantime may have put a copy in
    // its place.
    co_await engine::WaitForSeconds{AppUtil::RobotRoundChangeSeconds};
    // The rows move at the next progress event, not now.
    if (std::shared_ptr<PlayerData> record = FindPlayerWithType(robot.type)) {
      record->level = 2;
      record->step = 0;
    }
  }
  co_await engine::WaitForSeconds{
      static_cast<float>(engine::Random::Range(AppUtil::RobotMinStepSeconds, AppUtil::RobotStepSecondsBound))};
  RobotStep(robot);
}

void GameCountCtr::RobotStep(Robot robot) {
  std::shared_ptr<PlayerData> record = FindPlayerWithType(robot.type);
  // Anyone's finish ends the robot's run, the player's included, and so does a record that Reset
  // has removed.
  if (HasOneSuccess() || !record) {
    StopCoroutine(robot.routine);
    return;
  }
  ++record->step;
  const bool finishedMatch = record->level == AppUtil::ROBOT_MAX_LEVEL && record->step == AppUtil::ROBOT_FRAGMENT;
  // A robot completing round one passes false to RobotWait below: it waits out the round change,
  // goes to level 2 with step 0, then waits for its next step.
  const bool finishedRoundOne = record->level == 1 && record->step == AppUtil::ROBOT_FRAGMENT;
  // Sorting comes before RobotSuccess, so the HUD is told of the win with the final ranking
  // already in place.
  SortMe();
  if (finishedMatch) {
    // Without a HUD there is no match on screen to end; the robot simply stops.
    if (VersusHudHooks* h = hud()) h->RobotSuccess();
    StopCoroutine(robot.routine);
    return;
  }
  StartCoroutine(std::string(robot.routine), RobotWait(robot, !finishedRoundOne));
}

// Every type but ROBOT1 yields the second robot, so callers must rule out the player first.
GameCountCtr::Robot GameCountCtr::RobotOfType(int type) { return type == AppUtil::ROBOT1 ? Robot1() : Robot2(); }

// Builds the new list aside from copies and installs it whole or not at all. With three
// participants, standings that name two known seats and one unknown give 2 against 3, and nothing
// changes.
void GameCountCtr::ApplyStandings(const std::vector<online::Standing>& standings) {
  std::vector<std::shared_ptr<PlayerData>> ranked;
  for (const online::Standing& standing : standings) {
    const auto found =
        std::find_if(players.begin(), players.end(), [&standing](const auto& p) { return p->seat == standing.seat; });
    if (found == players.end()) continue;
    std::shared_ptr<PlayerData> record = (*found)->DCopy();
    record->level = standing.round;
    record->step = standing.step;
    ranked.push_back(std::move(record));
  }
  if (ranked.size() != players.size()) return;  // not this match's seats
  players = std::move(ranked);
  // Equal progress keeps the server's order, since the sort is stable; the call also refreshes the
  // HUD.
  SortMe();
}

void GameCountCtr::TakeOverSeat(int seat, const std::string& name) {
  for (auto& record : players)
    if (record->seat == seat) {
      // The reference puts the copy into the same place in the list, so rank and progress stay as
      // they were.
      record = record->DCopy();
      record->name = name;
      record->takenOver = true;
    }
}

void GameCountCtr::GoOnAlone() {
  // A second call ends here, so the robots are not started twice.
  if (!online_) return;
  online_ = false;
  if (HasOneSuccess()) return;
  for (const auto& record : players) {
    // Without its seat number a record no longer matches late server standings, which
    // ApplyStandings then drops.
    record->seat = -1;
    if (record->type == AppUtil::PLAYER) continue;
    const Robot robot = RobotOfType(record->type);
    // A seat that has just finished round one moves on to round two first.
    const bool betweenRounds = record->level == 1 && record->step == AppUtil::ROBOT_FRAGMENT;
    StartCoroutine(std::string(robot.routine), RobotWait(robot, !betweenRounds));
  }
}

std::shared_ptr<PlayerData> GameCountCtr::FindPlayerWithType(int type) const {
  const auto found = std::find_if(players.begin(), players.end(), [type](const auto& p) { return p->type == type; });
  return found == players.end() ? nullptr : *found;
}

// A stable bubble sort: equal progress never swaps, so whoever reached it first stays ahead.
void GameCountCtr::SortMe() {
  const size_t n = players.size();
  // Written as i + 1 < n because n - 1 would wrap around on an empty list.
  for (size_t i = 0; i + 1 < n; ++i) {
    for (size_t j = 0; j + 1 < n - i; ++j) {
      std::shared_ptr<PlayerData> a = players[j]->DCopy();
      std::shared_ptr<PlayerData> b = players[j + 1]->DCopy();
      // Level outweighs step: level 2 with step 0 passes level 1 with step 5.
      if (a->level < b->level || (a->level == b->level && a->step < b->step)) {
        players[j] = b;
        players[j + 1] = a;
      }
    }
  }
  // Called even when nothing changed places, because the steps behind the ranking may have.
  if (VersusHudHooks* h = hud()) h->RobotSort();
}

bool GameCountCtr::selfIsBest(int type) const { return !players.empty() && players.front()->type == type; }

// Tells that the player leads, also in mid-match; it does not test for a finish.
bool GameCountCtr::PlayerSuccess() const { return selfIsBest(AppUtil::PLAYER); }

// Ranks count from 1, so index 2 gives 3; without a player record the answer is 1.
int GameCountCtr::PlayerInSort() const {
  const auto found =
      std::find_if(players.begin(), players.end(), [](const auto& p) { return p->type == AppUtil::PLAYER; });
  return found == players.end() ? 1 : static_cast<int>(found - players.begin()) + 1;
}

bool GameCountCtr::HasOneSuccess() const {
  return std::any_of(players.begin(), players.end(), [](const auto& p) {
    return p->step == AppUtil::ROBOT_FRAGMENT && p->level == AppUtil::ROBOT_MAX_LEVEL;
  });
}

bool GameCountCtr::needFlash() const {
  // Once a robot has won there is nothing left to warn of: the result panel says it.
  if (PlayerSuccess() || HasOneSuccess()) return false;
  return NearTheEnd(AppUtil::ROBOT1) || NearTheEnd(AppUtil::ROBOT2);
}

// If ROBOT_FRAGMENT were 9 and ROBOT_WARN_COUNT 2, this would hold from step 7 of the last level
// on.
bool GameCountCtr::NearTheEnd(int type) const {
  const std::shared_ptr<PlayerData> robot = FindPlayerWithType(type);
  return robot && robot->level >= AppUtil::ROBOT_MAX_LEVEL &&
         robot->step >= AppUtil::ROBOT_FRAGMENT - AppUtil::ROBOT_WARN_COUNT;
}

// Looked up afresh on each call, so no pointer to a HUD outlives its scene; on null the callers
// skip the notice and the standings go on.
VersusHudHooks* GameCountCtr::hud() {
  const GameHelper* board = GameHelper::Existing();
  if (!board) return nullptr;
  const engine::GameObject* ui = board->UI.get();
  if (!ui || ui->isDestroyed()) return nullptr;
  return ui->GetComponent<VersusHudHooks>();
}

}  // namespace game
