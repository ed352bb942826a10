// Quilvane: parses the command line, starts the engine with the game's scenes and runs it.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/CommandLine.h"
#include "engine/core/GameObject.h"
#include "game/app/InstallCheck.h"
#include "game/scenes/Scenes.h"
#include "game/solo/AutoPlayer.h"

namespace {
const std::vector<std::string> kGameFlags = {"--autoplay"};
}

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const engine::ParsedCommandLine parsed = engine::ParseCommandLine(args, kGameFlags);
  switch (parsed.outcome) {
    case engine::ParsedCommandLine::Outcome::Help:
      std::fputs(engine::Usage("quilvane", kGameFlags).c_str(), stdout);
      return 0;
    case engine::ParsedCommandLine::Outcome::Error:
      std::fprintf(stderr, "quilvane: %s\n%s", parsed.error.c_str(), engine::Usage("quilvane", kGameFlags).c_str());
      return 2;
    case engine::ParsedCommandLine::Outcome::Run:
      break;
  }
  engine::Application app(parsed.options);
  // A broken install would otherwise play on blind: a blank screen, white pieces, status 0.
  if (const std::string missing = game::InstallCheck::FindMissing(app.engine()); !missing.empty()) {
    std::fprintf(stderr, "quilvane: the install is incomplete: missing %s\n", missing.c_str());
    return 1;
  }
  game::RegisterScenes(app.scenes());
  const auto& flags = parsed.options.gameFlags;
  if (std::find(flags.begin(), flags.end(), "--autoplay") != flags.end()) {
    engine::GameObject* player = engine::GameObject::Create("AutoPlayer");
    player->DontDestroyOnLoad();
    player->AddComponent<game::AutoPlayer>();
  }
  return app.Run(game::kFirstScene);
}
