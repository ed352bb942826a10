// The desktop WebSocket never leaves the game waiting: a server that is not there, or a port that
// does not speak WebSocket, is reported as closed with a reason, and nothing follows that.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "engine/net/WebSocket.h"

namespace engine::net {
namespace {

// A loopback port with nobody listening, and one that accepts connections but never answers.
class Ports : public ::testing::Test {
 protected:
  void SetUp() override {
    silent_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(silent_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(listen(silent_, 4), 0);
    socklen_t length = sizeof address;
    getsockname(silent_, reinterpret_cast<sockaddr*>(&address), &length);
    silentPort_ = ntohs(address.sin_port);
    const int closed = socket(AF_INET, SOCK_STREAM, 0);
    address.sin_port = 0;
    bind(closed, reinterpret_cast<sockaddr*>(&address), sizeof address);
    getsockname(closed, reinterpret_cast<sockaddr*>(&address), &length);
    closedPort_ = ntohs(address.sin_port);
    close(closed);
  }
  void TearDown() override { close(silent_); }

  // Everything the socket reports until it closes, or until the bound passes.
  static std::vector<SocketEvent> EventsUntilClosed(WebSocket& socket) {
    std::vector<SocketEvent> all;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < until) {
      for (SocketEvent& event : socket.Drain()) all.push_back(std::move(event));
      if (!all.empty() && all.back().kind == SocketEvent::Kind::Closed) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return all;
  }

  int silent_ = -1;
  int silentPort_ = 0;
  int closedPort_ = 0;
};

TEST_F(Ports, AServerThatIsNotThereOrNeverAnswersIsReportedClosedWithAReason) {
  for (const int port : {closedPort_, silentPort_}) {
    SCOPED_TRACE(port);
    const auto url = SocketUrl::Parse("ws://127.0.0.1:" + std::to_string(port));
    ASSERT_TRUE(url);
    std::unique_ptr<WebSocket> socket = OpenPlatformSocket(*url);
    socket->Send(R"({"type":"ping"})");
    const std::vector<SocketEvent> events = EventsUntilClosed(*socket);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, SocketEvent::Kind::Closed);
    EXPECT_FALSE(events[0].text.empty());
  }
}

TEST_F(Ports, ClosingBeforeTheServerAnswersReportsNothingAndDoesNotWait) {
  const auto url = SocketUrl::Parse("ws://127.0.0.1:" + std::to_string(silentPort_));
  ASSERT_TRUE(url);
  std::unique_ptr<WebSocket> socket = OpenPlatformSocket(*url);
  socket->Close();
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_TRUE(socket->Drain().empty());
  socket.reset();  // joins the network thread: a hang here fails the test by its time-out
}

}  // namespace
}  // namespace engine::net
