// Two real programs race online through one quilvane-server, both started at once with the same
// --room: whichever asks first makes the room under that code and the other joins it (when both
// find no room, one makes it and the other, refused the taken code, joins); the host starts it, a
// server robot takes the third seat, and both see the same winner and final standings as the
// server records.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "engine/testing/TempDir.h"
#include "tests/server/support/Processes.h"

namespace game {
namespace {

using server::testing::ChildProcess;
using server::testing::ServerProcess;

void WriteProfile(const engine::testing::TempDir& dir, const std::string& name, const std::string& head) {
  std::ofstream(dir.path() / "settings.json") << nlohmann::json{{"userName", name}, {"userHead", head}}.dump();
}

// The text after `marker` up to the end of its line in the program's log, once it is there;
// empty when it does not come within the bound.
std::string WaitForLine(const ChildProcess& game, const std::string& marker, std::chrono::seconds bound) {
  const auto until = std::chrono::steady_clock::now() + bound;
  while (std::chrono::steady_clock::now() < until) {
    const std::string log = game.Errors();
    if (const size_t at = log.find(marker); at != std::string::npos) {
      const size_t end = log.find('\n', at);
      if (end != std::string::npos) return log.substr(at + marker.size(), end - at - marker.size());
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return {};
}

std::vector<std::string> GameArgs(const engine::testing::TempDir& dir, const ServerProcess& server,
                                  const std::string& room) {
  return {"--headless",
          "--run-for",
          "150",
          "--autoplay-versus",
          "--room",
          room,
          "--data-dir",
          dir.path().string(),
          "--versus-server",
          "ws://127.0.0.1:" + std::to_string(server.port())};
}

TEST(OnlineRoomTest, TwoAutoplayersRaceInOneRoomWithAServerRobotAndSeeTheSameResult) {
  ServerProcess server;
  engine::testing::TempDir annDir;
  engine::testing::TempDir bobDir;
  WriteProfile(annDir, "Ann", "head2");
  WriteProfile(bobDir, "Bob", "head5");

  const std::string code = "KDRTW";
  ChildProcess ann(QUILVANE_BINARY, GameArgs(annDir, server, code));
  ChildProcess bob(QUILVANE_BINARY, GameArgs(bobDir, server, "kdrtw"));
  EXPECT_EQ(WaitForLine(ann, "versus: in room ", std::chrono::seconds(30)), code) << ann.Errors();
  EXPECT_EQ(WaitForLine(bob, "versus: in room ", std::chrono::seconds(30)), code) << bob.Errors();

  const std::string annSaw = WaitForLine(ann, "versus: result: ", std::chrono::seconds(120));
  const std::string bobSaw = WaitForLine(bob, "versus: result: ", std::chrono::seconds(30));
  ann.Signal(SIGTERM);
  bob.Signal(SIGTERM);
  ASSERT_FALSE(annSaw.empty()) << ann.Errors();
  EXPECT_EQ(annSaw, bobSaw) << bob.Errors();

  const std::vector<std::string> matches = server.MatchLines();
  ASSERT_FALSE(matches.empty());
  const auto match = nlohmann::json::parse(matches.front());
  EXPECT_EQ(match["room"], code);
  EXPECT_EQ(match["humans"], 2);
  const std::string winner = match["winner"];
  EXPECT_TRUE(winner == "Ann" || winner == "Bob") << "the autoplayers outpace the server's robot";
  EXPECT_TRUE(annSaw.starts_with(winner + " won;")) << annSaw;
  // The standings name all three seats: both people and the robot.
  EXPECT_NE(annSaw.find("Ann round"), std::string::npos) << annSaw;
  EXPECT_NE(annSaw.find("Bob round"), std::string::npos) << annSaw;
  const std::string robot = match["players"][2];
  EXPECT_NE(annSaw.find(robot + " round"), std::string::npos) << annSaw;
}

}  // namespace
}  // namespace game
