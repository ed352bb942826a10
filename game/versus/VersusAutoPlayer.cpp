/*
 * Decides the autoplayer's next single action from what is on screen at that moment. Each turn
 * looks at the active scene, then at its panels in a fixed order, and the first one shown decides
 * the action. Little is remembered between turns: the head being aimed for, and the size of the
 * room with the time it last changed. A step whose effect does not show yet is therefore simply
 * tried again on a later turn.
 */
#include "game/versus/VersusAutoPlayer.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "game/app/AppUtil.h"
#include "game/app/SceneNames.h"
#include "game/versus/ItemSelectHead.h"
#include "game/versus/VersusLink.h"

namespace game {

using engine::GameObject;

namespace {

GameObject* Shown(GameObject* panel) { return panel && panel->activeInHierarchy() ? panel : nullptr; }

GameObject* ShownChild(std::string_view root, std::string_view child) {
  GameObject* parent = GameObject::Find(std::string(root));
  return parent ? Shown(parent->FindChild(child)) : nullptr;
}

// A null button means it cannot be pressed yet, so the turn is passed and the search repeated next
// time.
AutoHand::Turn TapOrWait(const engine::Button* button) {
  return button ? AutoHand::Turn::TapOn(*button->gameObject()) : AutoHand::Turn::Nothing();
}

}  // namespace

AutoHand::Turn VersusAutoPlayer::NextTurn() {
  const std::string_view scene = engine::Scenes::Active();
  if (scene == kHomeScene) return OnHome();
  if (scene == kRobotScene) return InMatch();
  return Turn::Nothing();
}

AutoHand::Turn VersusAutoPlayer::OnHome() {
  // Matchmaking opens the match by itself; its close button would only stop it.
  if (const GameObject* search = ShownChild(kHomeUI, kPanelSearchPK)) return InMatchmaking(*search);
  if (const GameObject* profile = ShownChild(kHomeUI, kPanelSelectHead)) return FillProfile(*profile);
  // Reached with neither panel shown, so the next opening of the profile draws a new head.
  headToChoose_.clear();
  return TapOrWait(ButtonOrCoverClose(GameObject::Find(std::string(kHomeUI)), kHomeVersusButton));
}

AutoHand::Turn VersusAutoPlayer::InMatchmaking(const GameObject& panel) {
  const std::optional<online::RoomState>& room = VersusLink::Instance().room();
  const size_t members = room ? room->members.size() : 0;
  // A change in either direction restarts the wait. If the second member appears at 10 s, START is
  // due from 13 s; a third at 12 s moves that to 15 s. Without a room the count is 0 and nothing
  // is pressed.
  if (members != roomMembers_) {
    roomMembers_ = members;
    roomChangedAt_ = engine::Time::time();
  }
  if (members < 2 || engine::Time::time() - roomChangedAt_ < kRoomSettleSeconds) return Turn::Nothing();
  return TapOrWait(PressableButton(&panel, kSearchStartButton));
}

AutoHand::Turn VersusAutoPlayer::InMatch() {
  // After the result the next match is found over the finished board.
  if (const GameObject* search = ShownChild(kUI, kPanelSearchPK)) return InMatchmaking(*search);
  // Its buttons take presses only once the standings have slid in; until then there is no board to play.
  if (const GameObject* result = ShownChild(kUI, kPanelResult))
    return TapOrWait(PressableButton(result, kResultNextButton));
  return Turn::PlayPiece();
}

AutoHand::Turn VersusAutoPlayer::FillProfile(const GameObject& profile) {
  // The focus test keeps the turn here even when the text is already right, so the edit is ended
  // before a head or the continue button is tapped.
  if (const auto* field = profile.GetComponentInChildren<engine::InputField>();
      field && (field->text() != kName || field->isFocused())) {
    if (field->isFocused()) return Turn::Type(std::string(kName));
    return TapReaches(*field->gameObject()) ? Turn::TapOn(*field->gameObject()) : Turn::Nothing();
  }
  // The stored preference tells whether the tap has worked; until it matches, the same head is
  // tapped again. A null head skips this step.
  if (const ItemSelectHead* head = HeadToChoose(profile);
      head && engine::Prefs::GetString(AppUtil::UserHead, "") != head->headImgName)
    return TapReaches(*head->gameObject()) ? Turn::TapOn(*head->gameObject()) : Turn::Nothing();
  return TapOrWait(PressableButton(&profile, kProfileContinueButton));
}

ItemSelectHead* VersusAutoPlayer::HeadToChoose(const GameObject& profile) {
  const std::vector<ItemSelectHead*> heads = profile.GetComponentsInChildren<ItemSelectHead>();
  // The draw is kept by name across turns. Drawing afresh each turn would exclude the head just
  // stored and so pick another one every time, and the profile would never be finished.
  if (headToChoose_.empty()) {
    const std::string stored = engine::Prefs::GetString(AppUtil::UserHead, "");
    std::vector<ItemSelectHead*> others;
    for (ItemSelectHead* head : heads)
      if (head->headImgName != stored) others.push_back(head);
    if (others.empty()) return nullptr;
    headToChoose_ = others[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(others.size())))]->headImgName;
  }
  for (ItemSelectHead* head : heads)
    if (head->headImgName == headToChoose_) return head;
  return nullptr;
}

}  // namespace game
