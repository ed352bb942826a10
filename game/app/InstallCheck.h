// Responsible for telling, before the first frame, whether the install has what every screen
// needs: an asset folder, the fonts and the UI art. A single level picture or sound is not its concern.
#pragma once

#include <string>

namespace engine {
class Engine;
}

namespace game {

class InstallCheck {
 public:
  // The first thing missing, with the paths where it was looked for; empty when nothing is.
  static std::string FindMissing(engine::Engine& engine);
};

}  // namespace game
