// Plays versus matches by itself, one after the other, through the same pointer and key events a
// player makes: presses the home screen's versus button, fills in the profile when it is asked
// for, waits through matchmaking, races through both rounds and presses the result's next match.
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

 protected:
  Turn NextTurn() override;

 private:
  Turn OnHome();
  Turn InMatch() const;
  // The name typed and the edit ended, a head chosen by a tap, then on to matchmaking.
  Turn FillProfile(const engine::GameObject& profile);
  // The head choice it goes for in this opening of the profile: drawn once, from those other
  // than the stored one, so that its tap shows in the stored choice.
  ItemSelectHead* HeadToChoose(const engine::GameObject& profile);

  std::string headToChoose_;  // empty while no profile panel is open
};

}  // namespace game
