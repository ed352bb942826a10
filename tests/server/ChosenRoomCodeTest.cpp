// Rooms made under a code their maker chose: on one process and on two sharing one Redis, the
// code is the room's, a code in use is refused as taken (also when two makers ask at once on
// different processes), a malformed one as a bad field, and a code is free again once its room
// has gone.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/server/support/Processes.h"
#include "tests/server/support/TestClient.h"

namespace server::testing {
namespace {

json CreateRoom(const std::string& code) { return {{"type", "create_room"}, {"code", code}}; }

TEST(ChosenRoomCodeTest, OneProcessGivesTheCodeToTheFirstAndRefusesItToTheNextUntilTheRoomHasGone) {
  ServerProcess server;
  TestClient ann(server.port());
  TestClient bob(server.port());
  ann.Hello("Ann");
  bob.Hello("Bob");

  for (const json& malformed : {CreateRoom("KDRT"), CreateRoom("KDRTWX"), CreateRoom("KDRTI"), CreateRoom("KD RT"),
                                json{{"type", "create_room"}, {"code", 12345}}}) {
    ann.Send(malformed);
    const json error = ann.Expect("error");
    EXPECT_EQ(error["reason"], "bad_field") << malformed.dump();
    EXPECT_EQ(error["of"], "create_room");
  }
  // Lower case is the same code.
  ann.Send(CreateRoom("kdrtw"));
  const json room = ann.Expect("room");
  EXPECT_EQ(room["code"], "KDRTW");
  EXPECT_EQ(room["host"], 0);

  bob.Send(CreateRoom("KDRTW"));
  const json taken = bob.Expect("error");
  EXPECT_EQ(taken["reason"], "room_taken");
  EXPECT_EQ(taken["of"], "create_room");
  EXPECT_FALSE(taken["text"].get<std::string>().empty());
  // Refused, Bob is back in the lobby and joins the room instead.
  bob.Send({{"type", "join_room"}, {"code", "KDRTW"}});
  EXPECT_EQ(bob.Expect("room")["members"].size(), 2u);

  for (TestClient* player : {&ann, &bob}) {
    player->Send({{"type", "leave"}});
    player->Expect("left");
  }
  bob.Send(CreateRoom("KDRTW"));
  EXPECT_EQ(bob.Expect("room")["code"], "KDRTW");
  // Without a code the room gets a fresh one, as before.
  ann.Send({{"type", "create_room"}});
  const std::string fresh = ann.Expect("room")["code"];
  EXPECT_EQ(fresh.size(), 5u);
  EXPECT_NE(fresh, "KDRTW");
  EXPECT_EQ(server.Metric("quilvane_refused_total{reason=\"room_taken\"}"), 1);
}

class ChosenCodeOnTwoProcessesTest : public ::testing::Test {
 protected:
  RedisProcess redis_;
  ServerProcess a_{{"--redis", redis_.address()}};
  ServerProcess b_{{"--redis", redis_.address()}};
};

TEST_F(ChosenCodeOnTwoProcessesTest, ACodeTakenOnOneProcessIsTakenOnTheOtherAndItsRoomIsJoinedFromThere) {
  TestClient ann(a_.port());
  TestClient bob(b_.port());
  ann.Hello("Ann");
  bob.Hello("Bob");
  ann.Send(CreateRoom("MNPRS"));
  EXPECT_EQ(ann.Expect("room")["code"], "MNPRS");
  bob.Send(CreateRoom("MNPRS"));
  EXPECT_EQ(bob.Expect("error")["reason"], "room_taken");
  bob.Send({{"type", "join_room"}, {"code", "MNPRS"}});
  const json joined = bob.Expect("room");
  EXPECT_EQ(joined["code"], "MNPRS");
  EXPECT_EQ(joined["you"], 1);
  EXPECT_EQ(ann.Expect("room")["members"], joined["members"]);
  EXPECT_EQ(b_.Metric("quilvane_refused_total{reason=\"room_taken\"}"), 1);
}

TEST_F(ChosenCodeOnTwoProcessesTest, TwoMakersAskingAtOnceOnTwoProcessesGetOneRoom) {
  for (const std::string code : {"ABCDE", "FGHJK", "MNPRS", "TWXYZ", "BDFHK"}) {
    TestClient ann(a_.port());
    TestClient bob(b_.port());
    ann.Hello("Ann");
    bob.Hello("Bob");
    ann.Send(CreateRoom(code));
    bob.Send(CreateRoom(code));
    const std::optional<json> annSaw = ann.Next();
    const std::optional<json> bobSaw = bob.Next();
    ASSERT_TRUE(annSaw && bobSaw);
    const bool annHasIt = (*annSaw)["type"] == "room";
    const json& refused = annHasIt ? *bobSaw : *annSaw;
    EXPECT_NE(annHasIt, (*bobSaw)["type"] == "room") << code << ": one room, " << annSaw->dump() << bobSaw->dump();
    EXPECT_EQ(refused["reason"], "room_taken") << code;
  }
}

}  // namespace
}  // namespace server::testing
