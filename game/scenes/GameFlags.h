// The game's own command-line switches and options, the autoplayer that each switch starts,
// and the online race's server and room for the run.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

inline constexpr std::string_view kAutoplayFlag = "--autoplay";
inline constexpr std::string_view kAutoplayVersusFlag = "--autoplay-versus";
inline constexpr std::string_view kVersusServerOption = "--versus-server";
inline constexpr std::string_view kRoomOption = "--room";

using GameValues = std::vector<std::pair<std::string, std::string>>;

// For the command-line parser and its usage text.
std::vector<std::string> GameFlags();
std::vector<std::string> GameValueOptions();
// The program's usage text, as --help prints it and the man page is made from it.
std::string UsageText();
bool HasFlag(const std::vector<std::string>& flags, std::string_view flag);
// The two autoplayers would fight over the same screens.
bool FlagsConflict(const std::vector<std::string>& flags);
// Why the options cannot be used as given, or empty when they can.
std::string CheckGameValues(const std::vector<std::string>& flags, const GameValues& values);
// The server and room for this run, handed to the online race's connection.
void UseGameValues(const GameValues& values);
// Places the autoplayer that the switches ask for in an object that outlives scene loads; none
// when no switch asks for one.
void StartAutoPlayer(const std::vector<std::string>& flags);

}  // namespace game
