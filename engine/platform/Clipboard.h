// Clipboard text: the system clipboard through SDL when there is a display, otherwise a copy
// kept in memory by the engine (headless runs and tests read back what was copied).
#pragma once

#include <string>
#include <string_view>

namespace engine::Clipboard {

void SetText(std::string_view text);
std::string GetText();

}  // namespace engine::Clipboard
