// The versus standings in a headless engine: a HUD stand-in that records the versus hooks it
// gets, and helpers that fill the standings and watch the robots' progress over game time.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "game/app/AppUtil.h"
#include "game/core/GameHelper.h"
#include "game/level/VersusHudHooks.h"
#include "game/versus/GameCountCtr.h"

namespace game::testing {

class FakeVersusHud : public engine::Component, public VersusHudHooks {
 public:
  int sorts = 0;
  int successes = 0;
  void RobotSort() override { ++sorts; }
  void RobotSuccess() override { ++successes; }
};

struct Progress {
  int type;
  int level;
  int step;
};

inline std::shared_ptr<PlayerData> Participant(Progress p) {
  auto record = std::make_shared<PlayerData>();
  record->type = p.type;
  record->level = p.level;
  record->step = p.step;
  return record;
}

// The standings in exactly this order.
inline void Fill(GameCountCtr& standings, const std::vector<Progress>& order) {
  standings.players.clear();
  for (const Progress& p : order) standings.players.push_back(Participant(p));
}

// A match as matchmaking starts it: player, robot 1, robot 2, all at round 1, step 0.
inline void FillNewMatch(GameCountCtr& standings) {
  Fill(standings, {{AppUtil::PLAYER, 1, 0}, {AppUtil::ROBOT1, 1, 0}, {AppUtil::ROBOT2, 1, 0}});
}

inline std::vector<int> TypesInRankOrder(const GameCountCtr& standings) {
  std::vector<int> types;
  for (const auto& p : standings.players) types.push_back(p->type);
  return types;
}

// A level scene's "UI" object with the versus hooks, recorded as the board model's HUD.
inline FakeVersusHud* PlaceVersusHud() {
  engine::GameObject* ui = engine::GameObject::Create("UI");
  auto* hud = ui->AddComponent<FakeVersusHud>();
  GameHelper::Instance().UI = ui;
  return hud;
}

// A change of one robot's round or step, at the game time of the frame that showed it.
struct RobotEvent {
  double time;
  int type;
  int level;
  int step;
};

// Steps the clock in quarter seconds (exact in binary, so a wait of W seconds shows as exactly W)
// and records every change of the robots' progress.
class RobotWatch {
 public:
  static constexpr double kFrame = 0.25;

  RobotWatch(engine::testing::Harness& harness, GameCountCtr& standings) : harness_(harness), standings_(standings) {}

  // Every change within the next `seconds`; with firstOnly, stops at the first one.
  std::vector<RobotEvent> Watch(double seconds, bool firstOnly = false) {
    std::vector<RobotEvent> events;
    Progress last[2] = {Read(AppUtil::ROBOT1), Read(AppUtil::ROBOT2)};
    const double until = Now() + seconds;
    while (Now() < until && !(firstOnly && !events.empty())) {
      harness_.Frame(kFrame);
      for (Progress& seen : last) {
        const Progress now = Read(seen.type);
        if (now.level != seen.level || now.step != seen.step) events.push_back({Now(), now.type, now.level, now.step});
        seen = now;
      }
    }
    return events;
  }
  double Now() const { return harness_.engine().time().time(); }

 private:
  Progress Read(int type) const {
    const std::shared_ptr<PlayerData> record = standings_.FindPlayerWithType(type);
    return record ? Progress{type, record->level, record->step} : Progress{type, 0, 0};
  }
  engine::testing::Harness& harness_;
  GameCountCtr& standings_;
};

}  // namespace game::testing
