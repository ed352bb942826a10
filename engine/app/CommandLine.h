// The program's command line: parsed into options, or into a message for a bad option.
// quilvane [--data-dir DIR] [--seed N] [--window WxH] [--fullscreen]
//          [--renderer auto|opengl|software] [--headless --run-for SECONDS [--screenshot FILE.png]] [--help]
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/DriverSettings.h"

namespace engine {

inline constexpr double kMaxRunForSeconds = 7 * 24 * 3600;  // a week

struct AppOptions {
  std::optional<std::filesystem::path> dataDir;  // default: the per-user data folder
  std::optional<uint64_t> seed;                  // default: unseeded
  int windowWidth = 450;
  int windowHeight = 800;
  bool windowGiven = false;  // --window was given: it wins over the window the last run left
  bool fullscreen = false;
  RendererKind renderer = RendererKind::Auto;
  bool headless = false;
  std::optional<double> runFor;  // headless only: game seconds to run
  std::optional<std::filesystem::path> screenshot;
  std::vector<std::string> gameFlags;  // flags a game registered (see ParseCommandLine)
  // Options with a value that a game registered, as (name, value) in the order given.
  std::vector<std::pair<std::string, std::string>> gameValues;
  // Not an option of the command line: the test harness, which plays a "next run" in the same
  // process while the first still lives, turns the one-run-per-data-folder lock off.
  bool lockDataFolder = true;
};

struct ParsedCommandLine {
  enum class Outcome { Run, Help, Error } outcome = Outcome::Run;
  AppOptions options;
  std::string error;  // for Outcome::Error
};

// gameFlags: extra switches without a value that the game understands (e.g. "--autoplay");
// gameValueOptions: the game's options that take a value, which the game checks itself.
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args, const std::vector<std::string>& gameFlags = {},
                                   const std::vector<std::string>& gameValueOptions = {});
// The synopsis, then one line per option ("  --name ARG  meaning", meanings in one column; the
// man page is made from this text). gameFlagLines are the game's switches' lines in that form.
std::string Usage(std::string_view program, const std::vector<std::string>& gameFlags = {},
                  std::string_view gameFlagLines = {});

}  // namespace engine
