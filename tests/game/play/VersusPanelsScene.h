// The game's scenes for playing the versus panels: the real home screen, a small stand-in for the
// versus scene when none is registered (so a load request can be seen), and a versus-like scene
// holding the result panel under "UI" with a gold counter at the top for the coin to fly to.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/testing/Harness.h"

namespace engine {
class Texture;
}

namespace game::testing {

inline constexpr std::string_view kVersusResultScene = "VersusResult";
inline constexpr std::string_view kRobotStandIn = "RobotStandIn";
inline constexpr std::string_view kResultGoldCounter = "UI/GoldCounter";
inline constexpr std::string_view kResultPath = "UI/PanelResult";
inline constexpr std::string_view kResultMatchPath = "UI/PanelSearchPK";
inline constexpr std::string_view kProfilePath = "HomeUI/PanelSelectHead";
inline constexpr std::string_view kMatchPath = "HomeUI/PanelSearchPK";

engine::testing::Harness::Options VersusPanelsOptions(uint64_t seed = 1);

class VersusPanelsFixture {
 public:
  explicit VersusPanelsFixture(uint64_t seed = 1);

  void OpenHome();
  bool Shown(std::string_view path) const;
  // Saved to QUILVANE_SHOT_DIR when set, else into the data folder; read back for spot checks.
  std::shared_ptr<engine::Texture> Shot(const std::string& name);

  engine::testing::Harness harness;
};

}  // namespace game::testing
