// The long-lived services every scene places: "App" with the background music, "AudioUtil" with
// the effects, and the ad manager. A scene loaded again keeps the first ones (the music plays on).
#pragma once

namespace game {

void PlaceAppServices();

}  // namespace game
