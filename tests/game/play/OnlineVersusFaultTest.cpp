// Online versus never hangs and never pays twice, played in the real scenes by the versus
// autoplayer: a server that refuses this version, is not there, or falls silent after its welcome
// is said on the matchmaking panel and the game's own robots race instead, the refused version
// asked no more; a server killed mid-match leaves the race to local robots with a short message,
// and the win is paid once.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/World.h"
#include "engine/net/FakeWebSocket.h"
#include "engine/testing/TempDir.h"
#include "engine/ui/Text.h"
#include "game/app/AppUtil.h"
#include "game/app/SceneNames.h"
#include "game/versus/GameCountCtr.h"
#include "game/versus/PanelSearchPKCtr.h"
#include "game/versus/RobotMainCtr.h"
#include "game/versus/VersusLink.h"
#include "tests/game/play/OnlinePlay.h"
#include "tests/server/support/Processes.h"

namespace game {
namespace {

using engine::GameObject;
using engine::net::FakeWebSocket;
using engine::net::SocketEvent;
using play::InMatch;
using play::OnlineVersusTest;
using play::ShownResult;

struct FaultCase {
  const char* label;
  std::vector<SocketEvent> server;  // what the fake server says as soon as the game connects
  const char* caption;              // the start of what the panel then says
  bool versionRefused;
};

void PrintTo(const FaultCase& c, std::ostream* out) { *out << c.label; }

class OnlineVersusFaultTest : public OnlineVersusTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(OnlineVersusFaultTest, TheFaultIsSaidOnThePanelAndTheGamesRobotsRace) {
  const FaultCase& c = GetParam();
  auto wire = std::make_shared<FakeWebSocket::Wire>();
  wire->incoming = c.server;
  int connections = 0;
  engine::net::Sockets::Running()->SetOpener([wire, &connections](const engine::net::SocketUrl&) {
    ++connections;
    return std::make_unique<FakeWebSocket>(wire);
  });
  Start("ws://127.0.0.1:9/");
  ASSERT_TRUE(RealTimeUntil([] { return Caption().find("Racing robots") != std::string::npos; }, 10)) << Caption();
  EXPECT_TRUE(Caption().starts_with(c.caption)) << Caption();
  ASSERT_TRUE(harness.StepUntil(InMatch, 30)) << "the robots are found as without a server";
  EXPECT_FALSE(GameCountCtr::Instance().online());
  EXPECT_EQ(GameCountCtr::Instance().players.size(), 3u);
  if (c.server.front().kind == SocketEvent::Kind::Opened) {
    ASSERT_FALSE(wire->sent.empty());
    EXPECT_NE(wire->sent.front().find(R"("type":"hello")"), std::string::npos);
    EXPECT_NE(wire->sent.front().find(R"("name":"Ann")"), std::string::npos);
  }
  EXPECT_EQ(VersusLink::Instance().Enabled(), !c.versionRefused) << "a refused version is not offered again";
  EXPECT_EQ(connections, 1);
}

const std::string kRefusal = "This server speaks version 2 of the race; update the game to play online.";

INSTANTIATE_TEST_SUITE_P(
    Faults, OnlineVersusFaultTest,
    ::testing::Values(FaultCase{"VersionRefused",
                                {{SocketEvent::Kind::Opened, ""},
                                 {SocketEvent::Kind::Message,
                                  R"({"type":"refused","reason":"version","version":2,"text":")" + kRefusal + R"("})"}},
                                kRefusal.c_str(),
                                true},
                      FaultCase{"NoServer",
                                {{SocketEvent::Kind::Closed, "no connection"}},
                                "No connection to the server at ws://127.0.0.1:9/.",
                                false},
                      FaultCase{"SilentAfterItsWelcome",
                                {{SocketEvent::Kind::Opened, ""},
                                 {SocketEvent::Kind::Message, R"({"type":"welcome","version":1,"fill_after":5})"}},
                                "The connection to the server was lost.",
                                false}),
    [](const ::testing::TestParamInfo<FaultCase>& param) { return std::string(param.param.label); });

TEST_F(OnlineVersusTest, TheSilentServerWasPingedEverySecondUntilItWasGivenUpTwoSecondsAfterItsLastWord) {
  auto wire = std::make_shared<FakeWebSocket::Wire>();
  wire->incoming = {{SocketEvent::Kind::Opened, ""},
                    {SocketEvent::Kind::Message, R"({"type":"welcome","version":1,"fill_after":5})"}};
  engine::net::Sockets::Running()->SetOpener(
      [wire](const engine::net::SocketUrl&) { return std::make_unique<FakeWebSocket>(wire); });
  Start("ws://127.0.0.1:9/");
  ASSERT_TRUE(RealTimeUntil([] { return VersusLink::Instance().phase() == VersusLink::Phase::Lobby; }, 10));
  const auto welcomed = std::chrono::steady_clock::now();  // the frame that read the last word
  ASSERT_TRUE(RealTimeUntil([] { return VersusLink::Instance().failures() > 0; }, 10));
  // Not before the 2 s, and well before the 3 s that counting from the first unanswered ping
  // gave; the margin is for frames slowed by a busy machine or a sanitizer.
  const std::chrono::duration<double> silence = std::chrono::steady_clock::now() - welcomed;
  EXPECT_GT(silence.count(), 1.9);
  EXPECT_LT(silence.count(), 2.8);
  ASSERT_GE(wire->sent.size(), 3u);
  EXPECT_NE(wire->sent[1].find(R"("type":"find")"), std::string::npos);
  EXPECT_NE(wire->sent[2].find(R"("type":"ping")"), std::string::npos);
  EXPECT_TRUE(wire->closedByGame);
}

TEST_F(OnlineVersusTest, AFrameThatTookLongIsNoLostConnectionWhenThePingAfterItIsAnswered) {
  auto wire = std::make_shared<FakeWebSocket::Wire>();
  wire->incoming = {{SocketEvent::Kind::Opened, ""},
                    {SocketEvent::Kind::Message, R"({"type":"welcome","version":1,"fill_after":5})"},
                    {SocketEvent::Kind::Message, R"({"type":"searching"})"}};
  engine::net::Sockets::Running()->SetOpener(
      [wire](const engine::net::SocketUrl&) { return std::make_unique<FakeWebSocket>(wire); });
  Start("ws://127.0.0.1:9/");
  ASSERT_TRUE(RealTimeUntil([] { return VersusLink::Instance().phase() == VersusLink::Phase::Searching; }, 10));
  std::this_thread::sleep_for(std::chrono::milliseconds(2500));  // a frame that took that long
  const size_t sentBefore = wire->sent.size();
  harness.Frame();
  EXPECT_EQ(VersusLink::Instance().failures(), 0);
  ASSERT_EQ(wire->sent.size(), sentBefore + 1);
  EXPECT_NE(wire->sent.back().find(R"("type":"ping")"), std::string::npos);
  wire->incoming.push_back({SocketEvent::Kind::Message, R"({"type":"pong"})"});
  harness.Frame();
  EXPECT_EQ(VersusLink::Instance().phase(), VersusLink::Phase::Searching);
}

// wss:// is verified against the system's store, with no way around it: a certificate of the
// server's own making is refused, and the panel says so before the robots race.
TEST_F(OnlineVersusTest, AServerWhoseCertificateTheSystemDoesNotTrustIsNotConnectedTo) {
  engine::testing::TempDir keys;
  const std::string command = "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 -keyout '" +
                              (keys.path() / "key.pem").string() + "' -out '" + (keys.path() / "cert.pem").string() +
                              "' >/dev/null 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0);
  server::testing::ServerProcess server(
      {"--tls-cert", (keys.path() / "cert.pem").string(), "--tls-key", (keys.path() / "key.pem").string()});
  const std::string url = "wss://127.0.0.1:" + std::to_string(server.port());
  const engine::Log::Capture log;
  Start(url);
  ASSERT_TRUE(RealTimeUntil([] { return Caption().find("Racing robots") != std::string::npos; }, 20)) << Caption();
  EXPECT_EQ(Caption(), "No connection to the server at " + url + ". Racing robots.");
  EXPECT_TRUE(log.Contains("the server's certificate was not accepted")) << "refused for its certificate";
  ASSERT_TRUE(harness.StepUntil(InMatch, 30));
  EXPECT_FALSE(GameCountCtr::Instance().online());
}

TEST_F(OnlineVersusTest, AServerKilledMidMatchLeavesTheRaceToLocalRobotsAndTheWinIsPaidOnce) {
  server::testing::ServerProcess server({"--fill-after", "1"});
  Start("ws://127.0.0.1:" + std::to_string(server.port()));
  const auto myStep = [] {
    const auto me = GameCountCtr::Instance().FindPlayerWithType(AppUtil::PLAYER);
    return me ? me->step : 0;
  };
  ASSERT_TRUE(RealTimeUntil([&] { return InMatch() && GameCountCtr::Instance().online() && myStep() >= 2; }, 60));
  EXPECT_EQ(GameCountCtr::Instance().FindPlayerWithType(AppUtil::PLAYER)->name, "Ann");
  server.process().Signal(SIGKILL);
  ASSERT_TRUE(RealTimeUntil([] { return !GameCountCtr::Instance().online(); }, 10)) << "the heartbeat notices";
  const auto* race = engine::Engine::Get().world().FindObjectOfType<RobotMainCtr>();
  ASSERT_TRUE(race && race->tvNotice);
  EXPECT_TRUE(race->tvNotice->gameObject()->activeInHierarchy());
  EXPECT_EQ(race->tvNotice->text(), RobotMainCtr::kLostNotice);

  const int winsBefore = engine::Prefs::GetInt(AppUtil::UserFirst, 0);
  ASSERT_TRUE(harness.StepUntil([] { return ShownResult() != nullptr; }, 400)) << "the race goes on to its end";
  // The next match is not wanted here: the result and its payment are.
  GameObject::Destroy(GameObject::Find("VersusAutoPlayer"));
  harness.Step(5);
  const int gold = engine::Prefs::GetInt(AppUtil::GOLD, 0);
  EXPECT_EQ(engine::Prefs::GetInt(AppUtil::UserFirst, 0), winsBefore + 1) << "the autoplayer outpaces the robots";
  harness.Step(10);
  EXPECT_EQ(engine::Prefs::GetInt(AppUtil::UserFirst, 0), winsBefore + 1);
  EXPECT_EQ(engine::Prefs::GetInt(AppUtil::GOLD, 0), gold);
}

}  // namespace
}  // namespace game
