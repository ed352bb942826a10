/*
 * Runs the search for opponents as a timed sequence. Opening the panel resets the shared standings
 * and enters the player; Update then adds two robots, one after the other, and asks for the match
 * scene. playerNum counts the robots found and decides which step comes next. Each find goes both
 * to a slot on screen and to GameCountCtr.
 */
#include "game/versus/PanelSearchPKCtr.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/app/AppUtil.h"
#include "game/app/AudioUtil.h"
#include "game/app/SceneNames.h"
#include "game/core/EngineRandom.h"
#include "game/versus/GameCountCtr.h"
#include "game/versus/HeadPicture.h"
#include "game/versus/ItemSearchHead.h"
#include "game/versus/PlayerData.h"
#include "game/versus/ProfileRules.h"
#include "game/versus/RobotName.h"

namespace game {
namespace {

std::shared_ptr<PlayerData> Participant(int type, std::string name, std::string icon, int first) {
  auto record = std::make_shared<PlayerData>();
  record->type = type;
  record->name = std::move(name);
  record->icon = std::move(icon);
  record->first = first;
  record->init();
  return record;
}

std::shared_ptr<PlayerData> Robot(int type, std::string name) {
  std::string icon = ProfileRules::HeadName(engine::Random::Range(1, ProfileRules::kHeadCount + 1));
  const int wins = engine::Random::Range(PanelSearchPKCtr::kMinRobotWins, PanelSearchPKCtr::kRobotWinsBound);
  return Participant(type, std::move(name), std::move(icon), wins);
}

// Setting the two strings is enough, as the slot draws itself from them. A missing slot does not
// keep the robot out of the standings.
void ShowInSlot(const engine::Ref<ItemSearchHead>& slot, const PlayerData& participant) {
  if (!slot) return;
  slot->sName = participant.name;
  slot->sHead = participant.icon;
}

}  // namespace

// Closing merely deactivates the panel, so each opening begins a new search here.
void PanelSearchPKCtr::OnEnable() { StartSearch(); }

void PanelSearchPKCtr::StartSearch() {
  const std::string name = engine::Prefs::GetString(AppUtil::UserName, "");
  const std::string head = engine::Prefs::GetString(AppUtil::UserHead, "");
  if (my) {
    my->sName = name;
    my->sHead = head;
  }
  if (magnifier) magnifierPosition = magnifier->position();
  // A full reset rather than a bare clear: no robot step of an earlier match may land in this one.
  GameCountCtr& standings = GameCountCtr::Instance();
  standings.Reset();
  // Must follow Reset, which empties the list.
  standings.players.push_back(Participant(AppUtil::PLAYER, name, head, engine::Prefs::GetInt(AppUtil::UserFirst, 0)));
  timeLive = 0;
  playerNum = 0;
  sceneRequested_ = false;
  // The loop copies the references, not the slots, so clearing the strings sets the real slots
  // back to searching.
  for (const auto& slot : {other, other1})
    if (slot) {
      slot->sName.clear();
      slot->sHead.clear();
    }
}

void PanelSearchPKCtr::Update() {
  const float t = engine::Time::time();
  // Circles around the position noted in StartSearch: at t = 0 the offset is 0 across and the full
  // radius up.
  if (magnifier)
    magnifier->SetPosition(magnifierPosition +
                           engine::Vec3{kMagnifierRadius * std::sin(t), kMagnifierRadius * std::cos(t), 0});
  timeLive += engine::Time::deltaTime();

  // Both thresholds are drawn every frame they are looked at, which spreads the finds out.
  const auto robot1At = static_cast<float>(engine::Random::Range(kRobot1After, kRobot1Bound));
  // Were the draw from 1 to 4, a search 2.5 seconds old would pass on a 1 or a 2, so a find grows
  // likelier with time.
  if (timeLive > robot1At && playerNum == 0) {
    FindRobot1();
    // Leaves the second robot to a later frame, even if its time has come too.
    return;
  }
  // timeLive is not restarted by the first find, so this threshold also counts from the start of
  // the search.
  const auto robot2At = static_cast<float>(engine::Random::Range(kRobot2After, kRobot2Bound));
  if (timeLive > robot2At && playerNum == 1) {
    FindRobot2();
  } else if (playerNum == 2 && !sceneRequested_) {
    // Asked once: an unknown scene is refused with a log line, and that need not repeat every frame.
    sceneRequested_ = true;
    engine::Scenes::Load(std::string(kRobotScene));
  }
}

void PanelSearchPKCtr::FindRobot1() {
  EngineRandom random;
  playerNum = 1;
  std::shared_ptr<PlayerData> robot = Robot(AppUtil::ROBOT1, RobotName::GetRadomName(random));
  // Before the move below, which leaves robot empty.
  ShowInSlot(other, *robot);
  GameCountCtr::Instance().players.push_back(std::move(robot));
}

void PanelSearchPKCtr::FindRobot2() {
  GameCountCtr& standings = GameCountCtr::Instance();
  const std::shared_ptr<PlayerData> first = standings.FindPlayerWithType(AppUtil::ROBOT1);
  playerNum = 2;
  EngineRandom random;
  std::shared_ptr<PlayerData> robot =
      Robot(AppUtil::ROBOT2, first ? RobotName::GetRadomName(first->name, random) : RobotName::GetRadomName(random));
  ShowInSlot(other1, *robot);
  standings.players.push_back(std::move(robot));
}

// The participants found so far stay in GameCountCtr; the next opening clears them.
void PanelSearchPKCtr::OnClickColse() {
  AudioUtil::Instance().PlayBtnClickAudio();
  gameObject()->SetActive(false);
}

}  // namespace game
