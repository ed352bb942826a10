/*
 * Matches the parsed switches by exact string comparison and turns them into at most one
 * autoplayer object.
 */
#include "game/scenes/GameFlags.h"

#include <algorithm>

#include "engine/app/CommandLine.h"
#include "engine/core/GameObject.h"
#include "game/solo/AutoPlayer.h"
#include "game/versus/VersusAutoPlayer.h"

namespace game {

std::vector<std::string> GameFlags() { return {std::string(kAutoplayFlag), std::string(kAutoplayVersusFlag)}; }

std::string UsageText() {
  return engine::Usage("quilvane", GameFlags(),
                       "  --autoplay         the game plays solo levels by itself, with a player's pointer events\n"
                       "  --autoplay-versus  the game plays versus matches by itself, one after another\n");
}

// A linear search for the whole word, case included: "--autoplay-versus" in the list does not
// count as "--autoplay", although it starts with it.
bool HasFlag(const std::vector<std::string>& flags, std::string_view flag) {
  return std::find(flags.begin(), flags.end(), flag) != flags.end();
}

bool FlagsConflict(const std::vector<std::string>& flags) {
  return HasFlag(flags, kAutoplayFlag) && HasFlag(flags, kAutoplayVersusFlag);
}

void StartAutoPlayer(const std::vector<std::string>& flags) {
  // Versus wins when both switches are present. A caller that would rather refuse the pair has to
  // ask FlagsConflict first, since this function does not.
  const bool versus = HasFlag(flags, kAutoplayVersusFlag);
  if (!versus && !HasFlag(flags, kAutoplayFlag)) return;
  engine::GameObject* player = engine::GameObject::Create(versus ? "VersusAutoPlayer" : "AutoPlayer");
  player->DontDestroyOnLoad();
  if (versus)
    player->AddComponent<VersusAutoPlayer>();
  else
    player->AddComponent<AutoPlayer>();
}

}  // namespace game
