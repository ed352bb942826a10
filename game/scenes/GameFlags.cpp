/*
 * Lists the game's command line options, describes and checks them, and applies them. The order of
 * calls matters: CheckGameValues should pass before UseGameValues, which hands its values to the
 * shared VersusLink without checking them again, and FlagsConflict should be asked before
 * StartAutoPlayer, which does not report a clash.
 */
#include "game/scenes/GameFlags.h"

#include <algorithm>

#include "engine/app/CommandLine.h"
#include "engine/core/GameObject.h"
#include "engine/net/SocketUrl.h"
#include "game/solo/AutoPlayer.h"
#include "game/versus/RoomCode.h"
#include "game/versus/VersusAutoPlayer.h"
#include "game/versus/VersusLink.h"

namespace game {

std::vector<std::string> GameFlags() { return {std::string(kAutoplayFlag), std::string(kAutoplayVersusFlag)}; }

std::vector<std::string> GameValueOptions() { return {std::string(kVersusServerOption), std::string(kRoomOption)}; }

// The synopsis grows with GameFlags by itself, but value options and the description lines are
// written out here, so a new option needs its text added by hand.
std::string UsageText() {
  std::vector<std::string> synopsis = GameFlags();
  synopsis.push_back(std::string(kVersusServerOption) + " URL");
  synopsis.push_back(std::string(kRoomOption) + " CODE");
  return engine::Usage("quilvane", synopsis,
                       "  --autoplay         the game plays solo levels by itself, with a player's pointer events\n"
                       "  --autoplay-versus  the game plays versus matches by itself, one after another\n"
                       "  --versus-server URL  race online on the server at URL (ws:// or wss://) in this run,\n"
                       "                     instead of the VersusServer setting\n"
                       "  --room CODE        with --autoplay-versus: join the room CODE, or make the room CODE when\n"
                       "                     there is none, so every program started with it races in one room\n");
}

// Returns the first problem found as a message for the user, or an empty string when all values
// can be used.
std::string CheckGameValues(const std::vector<std::string>& flags, const GameValues& values) {
  for (const auto& [name, value] : values) {
    if (name == kVersusServerOption) {
      std::string why;
      if (!engine::net::SocketUrl::Parse(value, &why)) return name + " needs a ws:// or wss:// address: " + why;
    } else if (name == kRoomOption) {
      // A room given without versus autoplay is refused before its code is even looked at.
      if (!HasFlag(flags, kAutoplayVersusFlag)) return name + " goes with " + std::string(kAutoplayVersusFlag);
      if (!RoomCode::Valid(value)) return name + " needs a room code of " + std::string(RoomCode::kRule);
    }
  }
  return {};
}

void UseGameValues(const GameValues& values) {
  // Values are applied in order, so when an option is given twice both calls are made, the later
  // one last.
  for (const auto& [name, value] : values) {
    if (name == kVersusServerOption) VersusLink::Instance().UseServer(value);
    // The room goes on in its normal form, not as typed.
    if (name == kRoomOption) VersusLink::Instance().UseRoom(RoomCode::Normal(value));
  }
}

bool HasFlag(const std::vector<std::string>& flags, std::string_view flag) {
  return std::find(flags.begin(), flags.end(), flag) != flags.end();
}

bool FlagsConflict(const std::vector<std::string>& flags) {
  return HasFlag(flags, kAutoplayFlag) && HasFlag(flags, kAutoplayVersusFlag);
}

void StartAutoPlayer(const std::vector<std::string>& flags) {
  // Versus wins if both flags are present; with neither, no object is created.
  const bool versus = HasFlag(flags, kAutoplayVersusFlag);
  if (!versus && !HasFlag(flags, kAutoplayFlag)) return;
  engine::GameObject* player = engine::GameObject::Create(versus ? "VersusAutoPlayer" : "AutoPlayer");
  // The player has to survive scene changes, since its play runs across levels or matches.
  player->DontDestroyOnLoad();
  if (versus)
    player->AddComponent<VersusAutoPlayer>();
  else
    player->AddComponent<AutoPlayer>();
}

}  // namespace game
