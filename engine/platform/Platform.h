// The operating system as the game sees it: the per-user data folder, opening a web address in
// the user's browser, and whether the engine runs "inside the editor" (headless).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine::Platform {

// The per-user folder for Quilvane, where SDL's per-user path puts it: $XDG_DATA_HOME/Quilvane/Quilvane,
// or ~/.local/share/Quilvane/Quilvane when XDG_DATA_HOME is unset, empty or not an absolute path
// (created if needed); $HOME/.local/share/Quilvane when that cannot be made. The command line's
// --data-dir takes precedence; the application decides.
std::filesystem::path DefaultDataFolder();

// Whether an address may be handed to the browser: http:// or https:// (any case) followed by a
// host, and only characters that may appear in a URL (no spaces, quotes or control characters).
bool IsOpenableURL(std::string_view url);

// Opens an address with the system's browser. Anything IsOpenableURL refuses is logged and
// returns false. Headless, the address is logged and recorded but nothing is opened. Returns
// whether the address was accepted and handed on (SDL cannot tell whether the browser started).
bool OpenURL(std::string_view url);

// Every address OpenURL accepted since the engine started, oldest first; for tests.
const std::vector<std::string>& OpenedURLs();

// Whether the asset at path (without extension) can be loaded now. Always true for a program;
// a browser page fetches the large files (level pictures, the music) on demand, and this asks
// for the file and answers false until it has arrived.
bool AssetReady(std::string_view path);

// True when the engine runs headless (tests, --headless runs): no display, no sound.
bool InsideEditor();

// An outside string made safe for one log line: control characters replaced, length capped.
std::string Printable(std::string_view text);

}  // namespace engine::Platform
