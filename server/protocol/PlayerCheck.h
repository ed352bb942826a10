// What a player may call itself online and which head it may show: a name as the profile panel
// takes it (not blank, at most its character limit), with no word a family game avoids and
// nothing that would garble another player's screen; a head of the game's own pictures.
#pragma once

#include <string_view>

namespace server {

// name is valid UTF-8 (the JSON parser refuses anything else).
bool IsAcceptableName(std::string_view name);
bool IsAcceptableHead(std::string_view head);

}  // namespace server
