// Whole races over the network: two server processes sharing one Redis, headless players on
// either, rooms of friends and the queue, a player who drops, a process killed mid-match.
#include <gtest/gtest.h>
#include <signal.h>

#include "tests/server/support/Processes.h"
#include "tests/server/support/TestClient.h"

namespace server::testing {
namespace {

// Looks through everything the client has read so far, including messages Expect passed over while
// waiting for another type. Messages still unread on the connection are not in the result, so read
// up to a known later message before counting.
std::vector<json> OfType(const TestClient& client, const std::string& type) {
  std::vector<json> found;
  for (const json& message : client.received())
    if (message["type"] == type) found.push_back(message);
  return found;
}

class TwoProcessesTest : public ::testing::Test {
 protected:
  // Both processes get the same extra options, so a derived fixture changes the setting for the
  // whole pair.
  explicit TwoProcessesTest(std::vector<std::string> extra = {}) : a_(Args(extra)), b_(Args(extra)) {}

  std::vector<std::string> Args(std::vector<std::string> extra) const {
    // The Redis address goes in front and the options of the derived fixture follow it. The list
    // is taken by value, so each process gets its own copy of extra.
    extra.insert(extra.begin(), {"--redis", redis_.address()});
    return extra;
  }

  // first makes a room on its process, second joins it from the other; both are in the room.
  std::string MakeRoom(TestClient& first, TestClient& second) {
    first.Send({{"type", "create_room"}});
    const std::string code = first.Expect("room")["code"];
    second.Send({{"type", "join_room"}, {"code", code}});
    const json joined = second.Expect("room");
    EXPECT_EQ(joined["members"].size(), 2u);
    EXPECT_EQ(joined["you"], 1);
    // The first room message answered create_room and has been read above; this is the next one,
    // sent because the second player came in. Comparing the member lists shows that both processes
    // hold the same view of the room.
    EXPECT_EQ(first.Expect("room")["members"], joined["members"]);
    return code;
  }

  // Ann on the first process and Bob on the second are in a match of a room Ann made.
  void RaceInRoom(TestClient& ann, TestClient& bob) {
    ann.Hello("Ann");
    bob.Hello("Bob");
    MakeRoom(ann, bob);
    ann.Send({{"type", "start"}});
    ann.Expect("match");
    bob.Expect("match");
  }

  // The order of these three matters. Args reads redis_.address() while a_ and b_ are being built,
  // so Redis has to come first, and as members are destroyed in reverse, both servers are ended
  // before the Redis they use.
  RedisProcess redis_;
  ServerProcess a_;
  ServerProcess b_;
};

TEST_F(TwoProcessesTest, PlayersOnTwoProcessesRaceInOneRoomAndSeeTheSameRace) {
  TestClient ann(a_.port());
  TestClient bob(b_.port());
  ann.Hello("Ann");
  bob.Hello("Bob");
  const std::string code = MakeRoom(ann, bob);
  ann.Send({{"type", "start"}});
  const json annMatch = ann.Expect("match");
  const json bobMatch = bob.Expect("match");
  EXPECT_EQ(annMatch["room"], code);
  EXPECT_EQ(annMatch["seats"], bobMatch["seats"]);
  EXPECT_EQ(bobMatch["you"], 1);
  EXPECT_EQ(annMatch["seats"][2]["robot"], true);

  const json bobRound = bob.Expect("round_start");
  // Bob places three pieces of round 1 and then stops. That is what his row of the final standings
  // must show: round 1, step 3. Ann solves two rounds and wins.
  SolveRound(bob, bobRound, 1, 3);
  SolveRound(ann, ann.Expect("round_start"), 0);
  SolveRound(ann, ann.Expect("round_start"), 0);
  const json annResult = ann.Expect("result");
  // Both clients have now read up to the result, so the lists of progress messages compared below
  // cover the same stretch of the race.
  const json bobResult = bob.Expect("result");
  EXPECT_EQ(annResult["winner"], 0);
  EXPECT_EQ(annResult, bobResult);
  EXPECT_EQ(bobResult["standings"][1], (json{{"seat", 1}, {"round", 1}, {"step", 3}, {"robot", false}}));
  EXPECT_EQ(OfType(ann, "progress"), OfType(bob, "progress"));
  // Ann finished two rounds, yet one round_end has come by the time of the result: the round that
  // decides the race is answered with the result.
  EXPECT_EQ(OfType(bob, "round_end").size(), 1u);

  const auto lines = a_.MatchLines();
  ASSERT_EQ(lines.size(), 1u);
  const json line = json::parse(lines[0]);
  EXPECT_EQ(line["room"], code);
  EXPECT_EQ(line["players"][0], "Ann");
  EXPECT_EQ(line["players"][1], "Bob");
  EXPECT_EQ(line["players"][2], annMatch["seats"][2]["name"]);
  EXPECT_EQ(line["winner"], "Ann");
  EXPECT_EQ(line["humans"], 2);
  // The match is logged once, by the process on which the room was made, although Bob played
  // through the other one.
  EXPECT_TRUE(b_.MatchLines().empty());
  EXPECT_EQ(a_.Metric("quilvane_matches_finished_total"), 1);
}

TEST_F(TwoProcessesTest, ARoomOfThreeStartsByItselfWithNoRobot) {
  TestClient ann(a_.port());
  TestClient bob(b_.port());
  TestClient cid(a_.port());
  ann.Hello("Ann");
  bob.Hello("Bob");
  cid.Hello("Cid");
  const std::string code = MakeRoom(ann, bob);
  cid.Send({{"type", "join_room"}, {"code", code}});
  EXPECT_EQ(cid.Expect("room")["you"], 2);
  // Nobody has sent start: the third member is what sets the match off.
  for (TestClient* player : {&ann, &bob, &cid}) {
    const json match = player->Expect("match");
    for (const json& seat : match["seats"]) EXPECT_EQ(seat["robot"], false);
  }
  // A fourth finds the room started.
  TestClient dee(b_.port());
  dee.Hello("Dee");
  dee.Send({{"type", "join_room"}, {"code", code}});
  EXPECT_EQ(dee.Expect("error")["reason"], "room_started");

  SolveRound(cid, cid.Expect("round_start"), 2);
  SolveRound(cid, cid.Expect("round_start"), 2);
  // The winner is a player of the first process in seat 2; all three must get the same result, Bob
  // through the second process.
  const json result = ann.Expect("result");
  EXPECT_EQ(result["winner"], 2);
  EXPECT_EQ(bob.Expect("result"), result);
  EXPECT_EQ(cid.Expect("result"), result);
  EXPECT_EQ(json::parse(a_.MatchLines().at(0))["humans"], 3);
}

class NoRedisTest : public TwoProcessesTest {
 protected:
  NoRedisTest() : TwoProcessesTest({"--fill-after", "0.2"}) {}
};

TEST_F(NoRedisTest, WithRedisGoneRequestsOfTheSharedStateAreRefusedNotLeftHanging) {
  TestClient ann(a_.port());
  ann.Hello("Ann");
  redis_.process().Signal(SIGKILL);
  // The signal is only a request, so wait until Redis has really ended before sending anything
  // that needs it. The check asks whether Wait returned a status, not which one.
  ASSERT_TRUE(redis_.process().Wait(std::chrono::seconds(5)));
  for (const json& request :
       {json{{"type", "create_room"}}, json{{"type", "join_room"}, {"code", "ABCDE"}}, json{{"type", "find"}}}) {
    ann.Send(request);
    // Expect passes over messages of other types, so a searching that comes ahead of the error
    // does not upset this loop.
    EXPECT_EQ(ann.Expect("error")["reason"], "unavailable") << request.dump();
  }
  // Back in the lobby: it may try again.
  ann.Send({{"type", "find"}});
  EXPECT_EQ(ann.Expect("searching")["type"], "searching");
}

TEST_F(TwoProcessesTest, WithRedisGoneAStopStillEndsInTime) {
  TestClient ann(a_.port());
  ann.Hello("Ann");
  redis_.process().Signal(SIGKILL);
  ASSERT_TRUE(redis_.process().Wait(std::chrono::seconds(5)));
  ann.Send({{"type", "find"}});
  ann.Expect("searching");
  // The search is still open and Redis is gone, so the stop has to work without any answer from
  // it.
  a_.process().Signal(SIGTERM);
  EXPECT_EQ(ann.Expect("bye")["reason"], "shutdown");
  // Zero means that the process ended by itself. Had SIGTERM simply killed it, Wait would give 128
  // + 15 = 143.
  EXPECT_EQ(a_.process().Wait(std::chrono::seconds(5)), 0);
}

class QueueTest : public TwoProcessesTest {
 protected:
  // Far longer than the 0.2 of the robot tests, so the searches wait for one another and no robot
  // takes a seat first.
  QueueTest() : TwoProcessesTest({"--fill-after", "30"}) {}
};

TEST_F(QueueTest, SearchesOnBothProcessesAreMatchedTogether) {
  TestClient ann(a_.port());
  TestClient bob(b_.port());
  TestClient cid(b_.port());
  std::set<std::string> rooms;
  // Each player is seen searching before the next one starts. Only the first pair spells out its
  // type; the other two are converted to the type deduced from it.
  for (auto [player, name] : {std::pair{&ann, "Ann"}, {&bob, "Bob"}, {&cid, "Cid"}}) {
    player->Hello(name);
    player->Send({{"type", "find"}});
    player->Expect("searching");
  }
  std::set<int> seats;
  for (TestClient* player : {&ann, &bob, &cid}) {
    const json match = player->Expect("match");
    rooms.insert(match["room"].get<std::string>());
    seats.insert(match["you"].get<int>());
    for (const json& seat : match["seats"]) EXPECT_EQ(seat["robot"], false);
  }
  EXPECT_EQ(rooms.size(), 1u);
  // A set drops duplicates, so two players given the same seat would leave fewer than three
  // entries here.
  EXPECT_EQ(seats, (std::set<int>{0, 1, 2}));
  // Which process counts a search is left open; together they must count one for each player.
  EXPECT_EQ(a_.Metric("quilvane_match_find_seconds_count") + b_.Metric("quilvane_match_find_seconds_count"), 3);
}

class FastRobotsTest : public TwoProcessesTest {
 protected:
  FastRobotsTest() : TwoProcessesTest({"--race-time-scale", "0.02", "--fill-after", "0.2"}) {}
};

TEST_F(FastRobotsTest, ALoneSearchIsFilledWithRobots) {
  TestClient ann(b_.port());
  ann.Hello("Ann");
  ann.Send({{"type", "find"}});
  const json match = ann.Expect("match");
  EXPECT_EQ(match["seats"][1]["robot"], true);
  EXPECT_EQ(match["seats"][2]["robot"], true);
  EXPECT_NE(match["seats"][1]["name"], match["seats"][2]["name"]);
}

TEST_F(FastRobotsTest, APlayerWhoDropsIsReplacedByARobot) {
  TestClient ann(a_.port());
  // Held by pointer so that the connection can be dropped in the middle of the test.
  auto bob = std::make_unique<TestClient>(b_.port());
  RaceInRoom(ann, *bob);
  SolveRound(*bob, bob->Expect("round_start"), 1, 2);
  // Destroying the client closes its socket without a WebSocket close handshake, as when a
  // player's connection is lost.
  bob.reset();
  // Reading up to this message also passes over progress sent before the swap, so in the progress
  // read below seat 1 must already be a robot.
  const json seat = ann.Expect("seat");
  EXPECT_EQ(seat["seat"], 1);
  EXPECT_EQ(seat["name"], "Bob");
  // The robot goes on from Bob's two pieces.
  for (;;) {
    const json progress = ann.Expect("progress");
    // On a timeout Expect has failed the test and returns an empty object; without this the loop
    // would look for standings in it.
    if (progress.empty()) break;
    const auto robot = std::find_if(progress["standings"].begin(), progress["standings"].end(),
                                    [](const json& s) { return s["seat"] == 1; });
    EXPECT_EQ((*robot)["robot"], true);
    if ((*robot)["step"] == 3) break;
    // Until the robot's first piece the step must stay at 2. A robot that began the round afresh
    // would show 0 and fail here.
    EXPECT_EQ((*robot)["step"], 2);
  }
  const json result = ann.Expect("result");
  // Ann places nothing in this race, so one of the other two seats has to win.
  EXPECT_NE(result["winner"], 0);
}

TEST_F(TwoProcessesTest, AKilledProcessHandsItsPlayersSeatsToRobots) {
  TestClient ann(a_.port());
  TestClient bob(b_.port());
  RaceInRoom(ann, bob);
  // SIGKILL cannot be caught, so the process can announce nothing as it dies; the news of Bob's
  // seat has to come from what is still running.
  b_.process().Signal(SIGKILL);
  const json seat = ann.Expect("seat");
  EXPECT_EQ(seat["seat"], 1);
  EXPECT_EQ(seat["robot"], true);
}

TEST_F(TwoProcessesTest, PlayersOfAKilledMatchProcessAreToldAndBackInTheLobby) {
  TestClient ann(a_.port());
  TestClient bob(b_.port());
  RaceInRoom(ann, bob);
  // Ann made the room on this process, so the match goes down with it, while Bob's own connection
  // to the other process stays up.
  a_.process().Signal(SIGKILL);
  EXPECT_FALSE(bob.Expect("interrupted")["text"].get<std::string>().empty());
  bob.Send({{"type", "find"}});
  bob.Expect("searching");
  // Nobody else is searching now, so Bob's new match has a robot beside him.
  EXPECT_EQ(bob.Expect("match")["seats"][1]["robot"], true);
}

}  // namespace
}  // namespace server::testing
