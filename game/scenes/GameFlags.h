// The game's own command-line switches, and the autoplayer that each of them starts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

inline constexpr std::string_view kAutoplayFlag = "--autoplay";
inline constexpr std::string_view kAutoplayVersusFlag = "--autoplay-versus";

// For the command-line parser and its usage text.
std::vector<std::string> GameFlags();
// The program's usage text, as --help prints it and the man page is made from it.
std::string UsageText();
bool HasFlag(const std::vector<std::string>& flags, std::string_view flag);
// The two autoplayers would fight over the same screens.
bool FlagsConflict(const std::vector<std::string>& flags);
// Places the autoplayer that the switches ask for in an object that outlives scene loads; none
// when no switch asks for one.
void StartAutoPlayer(const std::vector<std::string>& flags);

}  // namespace game
