// Rooms for friends on the matchmaking panel, played in the real scenes against a real server
// with a second player speaking the protocol: a room created by a tap shows its code and who has
// joined, and its START begins the race with a server robot in the empty seat; a room joined by
// the keyboard alone (Tab to the offer, the code typed, Enter) says a code nobody has and joins
// the right one; a friend who drops out mid-match is said to be raced on by a robot, and the
// seat's row wears the robot badge for the rest of the match.
#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PolygonImage.h"
#include "game/versus/GameCountCtr.h"
#include "game/versus/ItemSearchHead.h"
#include "game/versus/PlayerCtr.h"
#include "game/versus/RobotMainCtr.h"
#include "game/versus/VersusLink.h"
#include "tests/game/play/KeyBot.h"
#include "tests/game/play/OnlinePlay.h"
#include "tests/server/support/Processes.h"
#include "tests/server/support/TestClient.h"

namespace game {
namespace {

using engine::GameObject;
using play::InMatch;
using server::testing::json;
using server::testing::ServerProcess;
using server::testing::TestClient;

class OnlineRoomPanelTest : public play::OnlineVersusTest {
 protected:
  // The autoplayer brings the player through the home screen and the profile to matchmaking;
  // the test plays on from there itself.
  PanelSearchPKCtr& OpenMatchmaking() {
    Start("ws://127.0.0.1:" + std::to_string(server.port()));
    EXPECT_TRUE(RealTimeUntil([] { return VersusLink::Instance().phase() == VersusLink::Phase::Searching; }, 30));
    GameObject::Destroy(GameObject::Find("VersusAutoPlayer"));
    harness.Frame();
    return *engine::Engine::Get().world().FindObjectOfType<PanelSearchPKCtr>();
  }
  ServerProcess server{{"--fill-after", "30"}};
};

TEST_F(OnlineRoomPanelTest, ACreatedRoomShowsItsCodeAndWhoJoinedAndItsStartBeginsTheRace) {
  PanelSearchPKCtr& panel = OpenMatchmaking();
  EXPECT_FALSE(panel.btnStart->gameObject()->activeInHierarchy()) << "START belongs to a room's host";
  ASSERT_TRUE(harness.Tap("btnCreateRoom"));
  ASSERT_TRUE(RealTimeUntil([] { return Caption().starts_with("Share room code "); }, 10)) << Caption();
  const std::string code = Caption().substr(16, 5);
  EXPECT_EQ(Caption(), "Share room code " + code + " (1 of 3 in)");
  EXPECT_TRUE(panel.btnStart->gameObject()->activeInHierarchy());

  TestClient bob(server.port());
  bob.Hello("Bob");
  bob.Send({{"type", "join_room"}, {"code", code}});
  bob.Expect("room");
  ASSERT_TRUE(RealTimeUntil([&panel] { return panel.other->sName == "Bob"; }, 10));
  EXPECT_EQ(panel.other->sHead, "head3");
  EXPECT_EQ(Caption(), "Share room code " + code + " (2 of 3 in)");

  ASSERT_TRUE(harness.Tap("btnStart"));
  ASSERT_TRUE(RealTimeUntil([] { return InMatch() && GameCountCtr::Instance().online(); }, 10));
  const json match = bob.Expect("match");
  EXPECT_EQ(match["seats"][0]["name"], "Ann");
  EXPECT_EQ(match["seats"][2]["robot"], true);
  const GameCountCtr& standings = GameCountCtr::Instance();
  EXPECT_EQ(standings.FindPlayerWithType(AppUtil::ROBOT1)->name, "Bob");
  EXPECT_EQ(standings.FindPlayerWithType(AppUtil::ROBOT2)->name, match["seats"][2]["name"]);
}

TEST_F(OnlineRoomPanelTest, TheKeyboardJoinsARoomByItsCodeAfterSayingWhenNoRoomHasTheCode) {
  TestClient bob(server.port());
  bob.Hello("Bob");
  bob.Send({{"type", "create_room"}});
  const std::string code = bob.Expect("room")["code"];
  PanelSearchPKCtr& panel = OpenMatchmaking();
  KeyBot keys(harness);

  ASSERT_TRUE(keys.FocusOn(GameObject::Find("btnJoinRoom")));
  harness.PressKey(SDLK_RETURN);
  ASSERT_TRUE(panel.inputRoomCode->isFocused()) << "the code field is ready for typing";
  harness.Type(code == "ZZZZZ" ? "yyyyy" : "zzzzz");
  harness.PressKey(SDLK_RETURN);
  ASSERT_TRUE(RealTimeUntil([&panel] { return panel.roomJoin->activeInHierarchy(); }, 10)) << Caption();
  EXPECT_FALSE(Caption().starts_with("Joining")) << "the server's word on the code is shown";

  ASSERT_TRUE(keys.FocusOn(panel.inputRoomCode->gameObject()));
  harness.PressKey(SDLK_RETURN);
  for (int k = 0; k < 5; ++k) harness.PressKey(SDLK_BACKSPACE);
  harness.Type(code);
  harness.PressKey(SDLK_RETURN);
  ASSERT_TRUE(RealTimeUntil([&code] { return Caption() == "Share room code " + code + " (2 of 3 in)"; }, 10))
      << Caption();
  EXPECT_EQ(panel.other->sName, "Bob");
  EXPECT_FALSE(panel.btnStart->gameObject()->activeInHierarchy()) << "Bob is the host";

  bob.Expect("room");
  bob.Send({{"type", "start"}});
  ASSERT_TRUE(RealTimeUntil([] { return InMatch() && GameCountCtr::Instance().online(); }, 10));
  EXPECT_EQ(VersusLink::Instance().you(), 1);
}

TEST_F(OnlineRoomPanelTest, AFriendWhoDropsOutMidMatchIsShownRacedOnByARobot) {
  PanelSearchPKCtr& panel = OpenMatchmaking();
  ASSERT_TRUE(harness.Tap("btnCreateRoom"));
  ASSERT_TRUE(RealTimeUntil([] { return Caption().starts_with("Share room code "); }, 10)) << Caption();
  {
    TestClient bob(server.port());
    bob.Hello("Bob");
    bob.Send({{"type", "join_room"}, {"code", Caption().substr(16, 5)}});
    bob.Expect("room");
    ASSERT_TRUE(RealTimeUntil([&panel] { return panel.other->sName == "Bob"; }, 10));
    ASSERT_TRUE(harness.Tap("btnStart"));
    ASSERT_TRUE(RealTimeUntil([] { return InMatch() && GameCountCtr::Instance().online(); }, 10));
    bob.Expect("round_start");
  }  // Bob's connection drops
  ASSERT_TRUE(RealTimeUntil([] { return VersusLink::Instance().seats()[1].robot; }, 10)) << "the server said so";
  const auto* race = engine::Engine::Get().world().FindObjectOfType<RobotMainCtr>();
  ASSERT_TRUE(race && race->tvNotice);
  EXPECT_TRUE(race->tvNotice->gameObject()->activeInHierarchy());
  EXPECT_EQ(race->tvNotice->text(), "Bob" + std::string(RobotMainCtr::kTakeoverNotice));
  const GameCountCtr& standings = GameCountCtr::Instance();
  EXPECT_EQ(standings.FindPlayerWithType(AppUtil::ROBOT1)->name, "Bob") << "the row keeps the seat's name";
  EXPECT_TRUE(standings.online()) << "the match goes on on the server";

  // Long after the notice has gone, Bob's row still says a robot plays it; the others' do not.
  harness.Step(RobotMainCtr::kNoticeSeconds + 1);
  EXPECT_FALSE(race->tvNotice->gameObject()->activeInHierarchy());
  const auto row = [](const char* name) {
    return GameObject::Find(std::string(kUI) + "/StatusRows/" + name)->GetComponent<PlayerCtr>();
  };
  for (const char* name : {"player", "robot1", "robot2"}) {
    const PlayerCtr* status = row(name);
    const bool bob = std::string_view(name) == "robot1";
    EXPECT_EQ(status->ivRobot->gameObject()->activeInHierarchy(), bob) << name;
    EXPECT_EQ(status->ivHeader->color() == engine::Color::White(), !bob) << name;
  }
  if (const char* dir = std::getenv("QUILVANE_SHOT_DIR"))
    harness.Screenshot(std::filesystem::path(dir) / "taken-over.png");
}

}  // namespace
}  // namespace game
