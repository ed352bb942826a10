// Quilvane: parses the command line, starts the engine with the game's scenes and runs it.
#include <cstdio>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/CommandLine.h"
#include "game/scenes/Scenes.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const engine::ParsedCommandLine parsed = engine::ParseCommandLine(args);
  switch (parsed.outcome) {
    case engine::ParsedCommandLine::Outcome::Help:
      std::fputs(engine::Usage("quilvane").c_str(), stdout);
      return 0;
    case engine::ParsedCommandLine::Outcome::Error:
      std::fprintf(stderr, "quilvane: %s\n%s", parsed.error.c_str(), engine::Usage("quilvane").c_str());
      return 2;
    case engine::ParsedCommandLine::Outcome::Run:
      break;
  }
  engine::Application app(parsed.options);
  game::RegisterScenes(app.scenes());
  return app.Run(game::kFirstScene);
}
