// Plays versus matches by itself, one after the other, through the same pointer and key events a
// player makes: presses the home screen's versus button, fills in the profile when it is asked
// for, waits through matchmaking, races through both rounds and presses the result's next match.
// In a room of its own making (--room) it presses START once others have joined and no one more
// has for a few seconds, or waits for the room to fill.
#pragma once

#include <string>
#include <string_view>

#include "game/core/AutoHand.h"

namespace engine {
class GameObject;
}

namespace game {

class ItemSelectHead;

class VersusAutoPlayer final : public AutoHand {
 public:
  // The name it types into an empty profile; it fits the field's limit.
  static constexpr std::string_view kName = "Autopilot";
  // How long a room with company stays open for one more before its host starts it.
  static constexpr double kRoomSettleSeconds = 3;

 protected:
  Turn NextTurn() override;

 private:
  Turn OnHome();
  Turn InMatch();
  // On the matchmaking panel: START in a room as its host, else nothing (the search goes on).
  Turn InMatchmaking(const engine::GameObject& panel);
  // The name typed and the edit ended, a head chosen by a tap, then on to matchmaking.
  Turn FillProfile(const engine::GameObject& profile);
  // The head choice it goes for in this opening of the profile: drawn once, from those other
  // than the stored one, so that its tap shows in the stored choice.
  ItemSelectHead* HeadToChoose(const engine::GameObject& profile);

  std::string headToChoose_;  // empty while no profile panel is open
  size_t roomMembers_ = 0;
  double roomChangedAt_ = 0;
};

}  // namespace game
