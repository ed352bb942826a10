// The long-lived sound services every scene places: "App" with the background music and
// "AudioUtil" with the effects. A scene loaded again keeps the first ones (the music plays on).
#pragma once

namespace game {

void PlaceAppServices();

}  // namespace game
