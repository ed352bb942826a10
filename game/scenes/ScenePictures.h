// The pictures a scene draws from its first frame on, and the sounds it plays, which a browser
// page may still be fetching when the scene is asked for: the scene manager holds the load until
// they have arrived.
#pragma once

#include <string_view>

namespace game {

// A solo level needs its own picture (and asks for the next level's, to have it by then); a versus
// match needs every level picture, since each of its rounds draws one at random, every head
// (the robots draw theirs at random too) and the win and loss sounds.
bool ScenePicturesHere(std::string_view scene);

}  // namespace game
