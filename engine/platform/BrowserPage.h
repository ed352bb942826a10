// The web page around the game in a browser build: new tabs, the share sheet, the clipboard, the
// data folder kept in the browser's storage, and the asset files the page fetches after start.
#pragma once

#include <string>

namespace engine::BrowserPage {

// Opens the address in a new tab, with no link back to the game's page.
void OpenTab(const std::string& url);
// Hands the text, and the PNG at picturePath when not empty and the browser takes files, to the
// page's share sheet; false when the browser has none.
bool Share(const std::string& text, const std::string& picturePath);
// Puts the text on the system clipboard (asynchronously; the page logs a refusal).
void CopyText(const std::string& text);
// Starts saving the data folder to the browser's storage when something in it changed since the
// last save; cheap when nothing did.
void SaveDataFolder();
// Whether the asset at path (without extension) is in the asset folder; a file the page fetches
// on demand is asked for (once) and reads false until it has arrived.
bool AssetHere(const std::string& path);
// Tells the page that the first frame is on the canvas (it takes the loading bar away).
void FirstFrameShown();
// A game field takes text (or no longer does): after a touch the page brings up the phone's
// keyboard with a hidden text field of its own, whose typing it hands back.
void ShowKeyboard(bool show);

}  // namespace engine::BrowserPage
