#include "game/versus/PanelSearchPKCtr.h"

#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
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
#include "game/versus/RoomCode.h"
#include "game/versus/VersusLink.h"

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

constexpr std::string_view kSearchCaption = "Looking for two rivals...";

void ShowInSlot(const engine::Ref<ItemSearchHead>& slot, const PlayerData& participant) {
  if (!slot) return;
  slot->sName = participant.name;
  slot->sHead = participant.icon;
}

}  // namespace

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
  standings.players.push_back(Participant(AppUtil::PLAYER, name, head, engine::Prefs::GetInt(AppUtil::UserFirst, 0)));
  timeLive = 0;
  playerNum = 0;
  sceneRequested_ = false;
  for (const auto& slot : {other, other1})
    if (slot) {
      slot->sName.clear();
      slot->sHead.clear();
    }
  SetCaption(std::string(kSearchCaption));
  VersusLink& link = VersusLink::Instance();
  online_ = link.Enabled();
  failuresSeen_ = link.failures();
  mode_ = Mode::Search;
  if (online_ && !link.roomForRun().empty()) {
    mode_ = Mode::Room;
    link.JoinRoom(link.roomForRun());
  } else if (online_) {
    link.Find();
  }
  ShowRoomControls();
}

void PanelSearchPKCtr::SetCaption(const std::string& text) {
  if (tvCaption) tvCaption->SetText(text);
}

void PanelSearchPKCtr::ShowRoomControls() {
  if (roomOffers) roomOffers->SetActive(online_ && mode_ == Mode::Search);
  if (roomJoin) roomJoin->SetActive(online_ && mode_ == Mode::TypingCode);
  const VersusLink& link = VersusLink::Instance();
  const bool host = mode_ == Mode::Room && link.room() && link.room()->host == link.room()->you;
  if (btnStart) btnStart->gameObject()->SetActive(online_ && host);
}

void PanelSearchPKCtr::OnClickCreateRoom() {
  AudioUtil::Instance().PlayBtnClickAudio();
  mode_ = Mode::Room;
  VersusLink::Instance().CreateRoom();
  SetCaption("Making a room...");
  ShowRoomControls();
}

void PanelSearchPKCtr::OnClickJoinRoom() {
  AudioUtil::Instance().PlayBtnClickAudio();
  // Out of the queue while the code is typed: nobody is matched with a player who is busy.
  VersusLink::Instance().Leave();
  mode_ = Mode::TypingCode;
  SetCaption("Type the room's code");
  ShowRoomControls();
  if (inputRoomCode) inputRoomCode->ActivateInputField();
}

void PanelSearchPKCtr::OnClickJoin() {
  // The field's end of editing and the button may both ask for one join.
  if (mode_ != Mode::TypingCode) return;
  const std::string code = inputRoomCode ? inputRoomCode->text() : std::string();
  if (!RoomCode::Valid(code)) {
    SetCaption("A room code is " + std::string(RoomCode::kRule));
    return;
  }
  AudioUtil::Instance().PlayBtnClickAudio();
  mode_ = Mode::Room;
  VersusLink::Instance().JoinRoom(RoomCode::Normal(code));
  SetCaption("Joining room " + RoomCode::Normal(code) + "...");
  ShowRoomControls();
}

void PanelSearchPKCtr::OnClickStart() {
  AudioUtil::Instance().PlayBtnClickAudio();
  VersusLink::Instance().StartRoom();
}

void PanelSearchPKCtr::ShowRoom() {
  const VersusLink& link = VersusLink::Instance();
  if (!link.roomError().empty()) {
    // A code nobody has, or a room that is full or racing: type another.
    mode_ = Mode::TypingCode;
    SetCaption(link.roomError());
    ShowRoomControls();
    return;
  }
  if (!link.room()) return;
  const online::RoomState& room = *link.room();
  SetCaption("Share room code " + room.code + " (" + std::to_string(room.members.size()) + " of 3 in)");
  const std::array<engine::Ref<ItemSearchHead>, 2> slots{other, other1};
  size_t slot = 0;
  for (size_t k = 0; k < room.members.size() && slot < slots.size(); ++k) {
    if (static_cast<int>(k) == room.you || !slots[slot]) continue;
    slots[slot]->sName = room.members[k].name;
    slots[slot]->sHead = room.members[k].head;
    ++slot;
  }
  for (; slot < slots.size(); ++slot)
    if (slots[slot]) {
      slots[slot]->sName.clear();
      slots[slot]->sHead.clear();
    }
  ShowRoomControls();
}

bool PanelSearchPKCtr::TakeOnlineMatch() {
  const VersusLink& link = VersusLink::Instance();
  if (link.phase() != VersusLink::Phase::InMatch || link.seats().size() != online::kSeats) return false;
  GameCountCtr& standings = GameCountCtr::Instance();
  standings.SetOnline(true);
  const std::shared_ptr<PlayerData> me = standings.FindPlayerWithType(AppUtil::PLAYER);
  if (me) me->seat = link.you();
  int nextType = AppUtil::ROBOT1;
  for (int seat = 0; seat < online::kSeats; ++seat) {
    if (seat == link.you()) continue;
    const online::Person& person = link.seats()[static_cast<size_t>(seat)];
    std::shared_ptr<PlayerData> rival = Participant(nextType, person.name, person.head, person.wins);
    rival->seat = seat;
    ShowInSlot(nextType == AppUtil::ROBOT1 ? other : other1, *rival);
    standings.players.push_back(std::move(rival));
    nextType = AppUtil::ROBOT2;
  }
  playerNum = 2;
  return true;
}

void PanelSearchPKCtr::FallBackToRobots() {
  online_ = false;
  mode_ = Mode::Search;
  ShowRoomControls();
  timeLive = 0;
  if (tvCaption) tvCaption->SetText(VersusLink::Instance().failureText() + " Racing robots.");
}

void PanelSearchPKCtr::RequestScene() {
  // Asked once: an unknown scene is refused with a log line, and that need not repeat every frame.
  if (sceneRequested_) return;
  sceneRequested_ = true;
  engine::Scenes::Load(std::string(kRobotScene));
}

void PanelSearchPKCtr::Update() {
  const float t = engine::Time::time();
  if (magnifier)
    magnifier->SetPosition(magnifierPosition +
                           engine::Vec3{kMagnifierRadius * std::sin(t), kMagnifierRadius * std::cos(t), 0});
  timeLive += engine::Time::deltaTime();
  if (online_) {
    if (VersusLink::Instance().failures() != failuresSeen_) {
      FallBackToRobots();
    } else {
      if (!sceneRequested_ && TakeOnlineMatch()) RequestScene();
      if (mode_ == Mode::Room) ShowRoom();
      return;
    }
  }

  // Both thresholds are drawn every frame they are looked at, which spreads the finds out.
  const auto robot1At = static_cast<float>(engine::Random::Range(kRobot1After, kRobot1Bound));
  if (timeLive > robot1At && playerNum == 0) {
    FindRobot1();
    return;
  }
  const auto robot2At = static_cast<float>(engine::Random::Range(kRobot2After, kRobot2Bound));
  if (timeLive > robot2At && playerNum == 1) {
    FindRobot2();
  } else if (playerNum == 2) {
    RequestScene();
  }
}

void PanelSearchPKCtr::FindRobot1() {
  EngineRandom random;
  playerNum = 1;
  std::shared_ptr<PlayerData> robot = Robot(AppUtil::ROBOT1, RobotName::GetRadomName(random));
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

void PanelSearchPKCtr::OnClickColse() {
  AudioUtil::Instance().PlayBtnClickAudio();
  if (online_) VersusLink::Instance().Leave();
  gameObject()->SetActive(false);
}

}  // namespace game
