// Quilvane: parses the command line, starts the engine with the game's scenes and runs it.
#include <cstdio>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/CommandLine.h"
#include "game/app/InstallCheck.h"
#include "game/scenes/GameFlags.h"
#include "game/scenes/Scenes.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const std::vector<std::string> gameFlags = game::GameFlags();
  engine::ParsedCommandLine parsed = engine::ParseCommandLine(args, gameFlags, game::GameValueOptions());
  if (parsed.outcome == engine::ParsedCommandLine::Outcome::Run && game::FlagsConflict(parsed.options.gameFlags)) {
    parsed.outcome = engine::ParsedCommandLine::Outcome::Error;
    parsed.error = "--autoplay and --autoplay-versus cannot be used together";
  }
  if (parsed.outcome == engine::ParsedCommandLine::Outcome::Run) {
    if (std::string why = game::CheckGameValues(parsed.options.gameFlags, parsed.options.gameValues); !why.empty()) {
      parsed.outcome = engine::ParsedCommandLine::Outcome::Error;
      parsed.error = std::move(why);
    }
  }
  switch (parsed.outcome) {
    case engine::ParsedCommandLine::Outcome::Help:
      std::fputs(game::UsageText().c_str(), stdout);
      return 0;
    case engine::ParsedCommandLine::Outcome::Error:
      std::fprintf(stderr, "quilvane: %s\n%s", parsed.error.c_str(), game::UsageText().c_str());
      return 2;
    case engine::ParsedCommandLine::Outcome::Run:
      break;
  }
#if defined(__EMSCRIPTEN__)
  // In a page the game goes on running after main has returned: the application must outlive it.
  static engine::Application app(parsed.options);
#else
  engine::Application app(parsed.options);
#endif
  // A broken install would otherwise play on blind: a blank screen, white pieces, status 0.
  if (const std::string missing = game::InstallCheck::FindMissing(app.engine()); !missing.empty()) {
    std::fprintf(stderr, "quilvane: the install is incomplete: missing %s\n", missing.c_str());
    return 1;
  }
  game::RegisterScenes(app.scenes());
  game::UseGameValues(parsed.options.gameValues);
  game::StartAutoPlayer(parsed.options.gameFlags);
  return app.Run(game::kFirstScene);
}
