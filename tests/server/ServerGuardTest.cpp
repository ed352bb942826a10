// One server process as a hostile or careless client meets it: another version, bad profiles,
// messages that are malformed, out of order, too many or too large, placements that break the
// rules, pages of other origins and plain connections to a TLS server; all refused and counted.
// And its stop: SIGTERM tells the players and ends the process.
#include <gtest/gtest.h>
#include <signal.h>

#include <cstdlib>
#include <filesystem>

#include "tests/server/support/Processes.h"
#include "tests/server/support/TestClient.h"

namespace server::testing {
namespace {

// Asks for the counter with exactly this reason label. Metric fails the test and returns -1 when
// there is no such line, so a misspelt reason does not pass as zero.
double Refused(const ServerProcess& server, const std::string& reason) {
  return server.Metric("quilvane_refused_total{reason=\"" + reason + "\"}");
}

TEST(ServerGuardTest, AHelloThatCannotBeTakenIsRefusedWithASentenceAndClosed) {
  ServerProcess server;
  struct Case {
    json hello;
    std::string reason;
  };
  const Case cases[] = {
      {{{"type", "hello"}, {"version", 2}, {"name", "Ann"}, {"head", "head1"}}, "version"},
      {{{"type", "hello"}, {"version", 0}}, "version"},
      {{{"type", "hello"}, {"version", 1}, {"name", "   "}, {"head", "head1"}}, "bad_name"},
      {{{"type", "hello"}, {"version", 1}, {"name", "ThirteenChars"}, {"head", "head1"}}, "bad_name"},
      {{{"type", "hello"}, {"version", 1}, {"name", "Ann\u202e"}, {"head", "head1"}}, "bad_name"},
      {{{"type", "hello"}, {"version", 1}, {"name", "BigButt"}, {"head", "head1"}}, "bad_name"},
      {{{"type", "hello"}, {"version", 1}, {"name", "Ann"}, {"head", "head12"}}, "bad_head"},
      {{{"type", "hello"}, {"version", 1}, {"name", "Ann"}, {"head", "../x"}}, "bad_head"},
      {{{"type", "hello"}, {"version", 1}, {"name", "Ann"}, {"head", "head1"}, {"wins", -1}}, "bad_field"},
  };
  for (const Case& c : cases) {
    // A refused hello costs the connection, so each case needs a client of its own.
    TestClient client(server.port());
    client.Send(c.hello);
    const json refused = client.Expect("refused");
    EXPECT_EQ(refused["reason"], c.reason) << c.hello.dump();
    EXPECT_EQ(refused["version"], 1);
    EXPECT_FALSE(refused["text"].get<std::string>().empty());
    EXPECT_TRUE(client.Closed()) << c.hello.dump();
  }
  EXPECT_EQ(Refused(server, "version"), 2);
  EXPECT_EQ(Refused(server, "bad_name"), 4);
  // A name of twelve characters, some of them not ASCII, is a name; so is one that only holds an
  // avoided word inside a word.
  TestClient fine(server.port());
  // Twelve characters but fifteen bytes in UTF-8, since ë, Å and ö take two each: the limit counts
  // characters.
  fine.Hello("Zoë Ångström");
  TestClient michelle(server.port());
  michelle.Hello("Michelle");
}

TEST(ServerGuardTest, HostileMessagesAreRefusedOneByOneAndCounted) {
  // With no wait for other players, the lone find further down gets its match with robots straight
  // away.
  ServerProcess server({"--fill-after", "0"});
  TestClient client(server.port());
  // Sent before hello. The refusal leaves the connection open, as the hello after it is accepted
  // on the same client.
  client.Send({{"type", "place"}, {"round", 1}, {"seat", 0}, {"piece", 0}, {"row", 0}, {"col", 0}});
  EXPECT_EQ(client.Expect("error")["reason"], "out_of_order");
  client.Hello("Ann");
  struct Case {
    std::string text;
    std::string reason;
  };
  // malformed covers more than broken syntax: [1,2] and the twenty nested arrays are valid JSON,
  // and {"kind":"find"} is an object without a type. The join_room rows tell a code that cannot be
  // one (bad_field) from a well-formed code that no room has (no_room).
  const Case lobby[] = {
      {"not json", "malformed"},
      {"[1,2]", "malformed"},
      {R"({"kind":"find"})", "malformed"},
      {std::string(20, '[') + std::string(20, ']'), "malformed"},
      {R"({"type":"fly"})", "unknown_type"},
      {R"({"type":"join_room","code":"IL0OQ"})", "bad_field"},
      {R"({"type":"join_room","code":7})", "bad_field"},
      {R"({"type":"join_room","code":"ZZZZZ"})", "no_room"},
      {R"({"type":"create_room","code":"IL0OQ"})", "bad_field"},
      {R"({"type":"create_room","code":null})", "bad_field"},
      {R"({"type":"hello","version":1,"name":"Ann","head":"head1"})", "out_of_order"},
      {R"({"type":"place","round":1,"seat":0,"piece":0,"row":0,"col":0})", "out_of_order"},
      {R"({"type":"start"})", "out_of_order"},
  };
  // All cases share one connection, which has collected 22 refusals by the end of the placements
  // below. The next test expects 32 to close a connection, so keep that in mind when adding rows.
  for (const Case& c : lobby) {
    client.SendText(c.text);
    EXPECT_EQ(client.Expect("error")["reason"], c.reason) << c.text;
  }
  client.SendBinary("\x01\x02");
  EXPECT_EQ(client.Expect("error")["reason"], "malformed");

  client.Send({{"type", "find"}});
  const int seat = client.Expect("match")["you"];
  const json round = client.Expect("round_start");
  // The first cell listed for a piece is a placement that fits, as SolveRound also relies on. Here
  // are those of pieces 0 and 1.
  const json first = round["pieces"][0][0];
  const json second = round["pieces"][1][0];
  const auto place = [&](int piece, int atSeat, const json& cell) {
    return json{{"type", "place"}, {"round", 1},     {"seat", atSeat},
                {"piece", piece},  {"row", cell[0]}, {"col", cell[1]}};
  };
  // Each message has one thing wrong. The first uses a fitting cell but the next seat round the
  // table, so seat 2 gives (2 + 1) % 3 = 0; the third has a fitting cell but no valid piece
  // number. The undo comes before anything has been placed.
  const std::pair<json, std::string> race[] = {
      {place(1, (seat + 1) % 3, second), "not_your_seat"},
      {place(1, seat, json{5, 0}), "does_not_fit"},
      {place(8, seat, second), "bad_piece"},
      {{{"type", "undo"}, {"round", 1}, {"seat", seat}}, "nothing_to_undo"},
      {{{"type", "find"}}, "out_of_order"},
  };
  for (const auto& [message, reason] : race) {
    client.Send(message);
    EXPECT_EQ(client.Expect("error")["reason"], reason) << message.dump();
  }
  client.Send(place(0, seat, first));
  // Step 1 shows that none of the refused messages above changed the board or the count.
  EXPECT_EQ(client.Expect("placed")["step"], 1);
  // Piece 1 goes to the cell piece 0 has just taken, then piece 0 is placed a second time; the two
  // mistakes have different reasons.
  client.Send(place(1, seat, first));
  EXPECT_EQ(client.Expect("error")["reason"], "does_not_fit");
  client.Send(place(0, seat, first));
  EXPECT_EQ(client.Expect("error")["reason"], "already_placed");

  for (const char* reason : {"malformed", "unknown_type", "bad_field", "no_room", "out_of_order", "not_your_seat",
                             "does_not_fit", "bad_piece", "already_placed", "nothing_to_undo"})
    EXPECT_GE(Refused(server, reason), 1) << reason;
  // Four rows of the lobby table and the binary message.
  EXPECT_EQ(Refused(server, "malformed"), 5);
  // The cell at row 5, column 0, and the cell that was already taken.
  EXPECT_EQ(Refused(server, "does_not_fit"), 2);

  // Too large: the connection is closed.
  client.SendText(R"({"type":"ping","t":")" + std::string(5000, 'x') + "\"}");
  EXPECT_TRUE(client.Closed());
  EXPECT_EQ(Refused(server, "too_large"), 1);
}

TEST(ServerGuardTest, TooManyMessagesAreRefusedAndTooManyRefusalsClose) {
  ServerProcess server;
  TestClient client(server.port());
  client.Hello("Ann");
  // Sent in one go without reading. The client drops the pongs of the pings that were accepted, so
  // the error awaited next is the first refusal it gets to see.
  for (int i = 0; i < 60; ++i) client.Send({{"type", "ping"}, {"t", i}});
  client.Expect("error");
  EXPECT_GE(Refused(server, "rate"), 1);

  TestClient careless(server.port());
  careless.Hello("Bob");
  // An object without a type is refused as malformed. The errors pile up unread, and Expect passes
  // over them to reach the bye.
  for (int i = 0; i < 32; ++i) careless.SendText("{}");
  EXPECT_EQ(careless.Expect("bye")["reason"], "too_many_errors");
  EXPECT_TRUE(careless.Closed());
}

TEST(ServerGuardTest, ConnectionsPerAddressAreLimited) {
  ServerProcess server({"--max-per-address", "2"});
  TestClient one(server.port());
  TestClient two(server.port());
  // The constructor does the handshake and throws when it fails. The first two clients are still
  // in scope and hold both places.
  EXPECT_THROW(TestClient(server.port()), std::exception);
  EXPECT_EQ(Refused(server, "address_limit"), 1);
}

class TlsServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/quilvane-tls-XXXXXX";
    // mkdtemp writes the chosen name into its argument, so the pattern has to be a writable array
    // and not a literal.
    folder_ = mkdtemp(pattern);
    const std::string command = "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 -keyout " +
                                (folder_ / "key.pem").string() + " -out " + (folder_ / "cert.pem").string() +
                                " >/dev/null 2>&1";
    // A fatal failure here leaves SetUp before the server is started, and gtest then skips the
    // test body. The openssl program has to be on the path.
    ASSERT_EQ(std::system(command.c_str()), 0);
    server_.emplace(std::vector<std::string>{"--tls-cert", (folder_ / "cert.pem").string(), "--tls-key",
                                             (folder_ / "key.pem").string(), "--allow-origin", "https://play.example"});
  }
  // The server is still running at this point; it ends with the fixture object, after TearDown.
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::filesystem::path folder_;
  // Optional because the server can only be started once the certificate and key exist.
  std::optional<ServerProcess> server_;
};

TEST_F(TlsServerTest, PlayersComeOverTlsFromAllowedPagesAndMetricsStayPlain) {
  TestClient page({server_->port(), true, "https://play.example"});
  page.Hello("Ann");
  // A client that sends no Origin header is accepted; the list of allowed origins binds those that
  // do send one.
  TestClient desktop({server_->port(), true, ""});
  desktop.Hello("Bob");
  EXPECT_THROW(TestClient({server_->port(), true, "https://other.example"}), std::exception);
  EXPECT_THROW(TestClient({server_->port(), false, ""}), std::exception);
  EXPECT_EQ(Refused(*server_, "origin"), 1);
  EXPECT_EQ(Refused(*server_, "tls_required"), 1);
  // The page and the desktop client; the two refused connections must not be counted as players.
  EXPECT_EQ(server_->Metric("quilvane_players_connected"), 2);
  // A plain HTTP request is answered on the same port that turned away the plain WebSocket above.
  EXPECT_EQ(server_->Http("/healthz"), "ok\n");
}

TEST(ServerGuardTest, APlayerIsKeptWhileItsTransportAnswersAndDroppedWhenNothingDoes) {
  ServerProcess server;
  // A page in the background sends nothing, but its browser answers the server's pings.
  TestClient hidden(TestClient::Connect{server.port(), false, {}, false});
  hidden.Hello("Ann");
  // Closed keeps reading for the five seconds, and it is the reading that answers the server's
  // pings. When the wait runs out the client closes the connection itself, which does not count as
  // closed by the server.
  EXPECT_FALSE(hidden.Closed(std::chrono::seconds(5)));
  // A program that has stopped reading answers nothing.
  TestClient stopped(server.port());
  stopped.Hello("Bob");
  // The client is deaf for 4.5 seconds, less than the five that the hidden page above survives, so
  // the time alone is not what costs Bob his place.
  EXPECT_TRUE(stopped.ClosedWhileDeaf(std::chrono::milliseconds(4500)));
  // One refusal, Bob's; the hidden page was not counted as idle.
  EXPECT_EQ(Refused(server, "idle"), 1);
}

TEST(ServerStopTest, SigtermTellsThePlayersAndEndsTheProcess) {
  ServerProcess server({"--fill-after", "0"});
  TestClient racing(server.port());
  racing.Hello("Ann");
  racing.Send({{"type", "find"}});
  // One player is in a running race and the other in the lobby when the signal comes, so the
  // goodbye is checked in both states.
  racing.Expect("round_start");
  TestClient idle(server.port());
  idle.Hello("Bob");
  server.process().Signal(SIGTERM);
  EXPECT_EQ(racing.Expect("bye")["reason"], "shutdown");
  EXPECT_EQ(idle.Expect("bye")["reason"], "shutdown");
  EXPECT_EQ(server.process().Wait(std::chrono::seconds(5)), 0);
}

}  // namespace
}  // namespace server::testing
