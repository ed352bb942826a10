// A headless player for the server's tests: a WebSocket (plain or TLS) that sends protocol
// messages and waits, with a bound, for the next one or for one of a given type.
#pragma once

#include <chrono>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace server::testing {

using nlohmann::json;

class TestClient {
 public:
  static constexpr std::chrono::seconds kWait{10};
  static constexpr std::chrono::milliseconds kPingEvery{1000};

  struct Connect {
    int port = 0;
    bool tls = false;
    std::string origin;  // sent as the Origin header when not empty
    // The game's heartbeat while waiting; off, the client sends nothing by itself, as a page
    // hidden in the background, whose browser still answers the transport's own pings.
    bool heartbeat = true;
  };

  // Throws when the connection or the upgrade fails (what() says the HTTP status).
  explicit TestClient(const Connect& connect);
  explicit TestClient(int port) : TestClient(Connect{port, false, {}, true}) {}
  ~TestClient();

  void Send(const json& message);
  void SendText(const std::string& text);
  void SendBinary(const std::string& bytes);
  // The next message other than a pong; nothing when the connection closed or none came in time.
  std::optional<json> Next(std::chrono::milliseconds wait = kWait);
  // The next message of this type, the ones before it kept in skipped(); fails the test when none comes.
  json Expect(const std::string& type, std::chrono::milliseconds wait = kWait);
  // Whether the server closed the connection within wait.
  bool Closed(std::chrono::milliseconds wait = kWait);
  // Whether the server closed the connection while this client read nothing for that long (a
  // program that has stopped, whose pings go unanswered).
  bool ClosedWhileDeaf(std::chrono::milliseconds deaf);
  // Every message received so far, in order.
  const std::vector<json>& received() const { return received_; }

  // hello with this name, then welcome.
  json Hello(const std::string& name, int version = 1);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::vector<json> received_;
};

// Places every piece of round_start in its own place, answering the server as a perfect player.
// Returns the placed answers.
std::vector<json> SolveRound(TestClient& client, const json& roundStart, int seat, int pieces = 8);

}  // namespace server::testing
