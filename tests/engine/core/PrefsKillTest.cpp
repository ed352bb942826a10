#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <thread>

#include "engine/core/Prefs.h"
#include "engine/testing/TempDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Large enough that writing it takes several pages, so a write cut short would show.
std::string Payload(int n) { return std::string(48 * 1024, static_cast<char>('a' + n % 26)) + std::to_string(n); }

int Check(int n) { return n * 7 + 1; }

// The child: writes state after state until it is killed. Each state is one consistent set of
// three values derived from a counter, so a mix of two states is detectable.
[[noreturn]] void WriteForever(const fs::path& dataDir) {
  alarm(20);  // never outlive a parent that died
  PrefsStore store(dataDir);
  int n = store.GetInt("counter", -1);
  if (n < 0 || store.GetInt("check") != Check(n)) _exit(2);
  for (;;) {
    ++n;
    store.SetInt("counter", n);
    store.SetString("payload", Payload(n));
    store.SetInt("check", Check(n));
    if (!store.Flush()) _exit(3);
  }
}

// Reads the file the way the next start would; returns the state's counter, or -1 (with a
// failure) when the file is not one complete state.
int ReadState(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    ADD_FAILURE() << "settings.json is missing";
    return -1;
  }
  std::ostringstream text;
  text << in.rdbuf();
  auto json = nlohmann::json::parse(text.str(), nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    ADD_FAILURE() << "settings.json is torn (" << text.str().size() << " bytes)";
    return -1;
  }
  if (json.size() != 3 || !json["counter"].is_number_integer() || !json["check"].is_number_integer() ||
      !json["payload"].is_string()) {
    ADD_FAILURE() << "settings.json holds an unexpected object";
    return -1;
  }
  const int n = json["counter"].get<int>();
  if (json["check"].get<int>() != Check(n) || json["payload"].get<std::string>() != Payload(n)) {
    ADD_FAILURE() << "settings.json mixes two states around counter " << n;
    return -1;
  }
  return n;
}

pid_t StartWriter(const fs::path& dataDir) {
  const pid_t pid = fork();
  if (pid == 0) WriteForever(dataDir);
  return pid;
}

// SIGKILLs the child and checks that it died of the signal, not of its own failure.
void Kill(pid_t pid) {
  kill(pid, SIGKILL);
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFSIGNALED(status)) << "the writer exited by itself with status " << WEXITSTATUS(status);
  EXPECT_EQ(WTERMSIG(status), SIGKILL);
}

TEST(PrefsKillTest, AWriterKilledAtAnyMomentLeavesTheOldOrTheNewFileNeverATornOne) {
  testing::TempDir dir;
  const fs::path file = dir.path() / "settings.json";
  {
    PrefsStore store(dir.path());
    store.SetInt("counter", 0);
    store.SetString("payload", Payload(0));
    store.SetInt("check", Check(0));
    ASSERT_TRUE(store.Flush());
  }

  std::mt19937 random(12345);
  // Log-uniform delays from 10 microseconds to 5 milliseconds hit every part of a write.
  std::uniform_real_distribution<double> logDelay(std::log(10.0), std::log(5000.0));
  int last = 0;
  for (int round = 0; round < 60; ++round) {
    const pid_t pid = StartWriter(dir.path());
    ASSERT_GT(pid, 0);
    // Readers during the writes must see whole states too; reading meanwhile also widens the
    // net for a writer that rewrites the file in place.
    const auto killAt =
        std::chrono::steady_clock::now() + std::chrono::microseconds(static_cast<long>(std::exp(logDelay(random))));
    while (std::chrono::steady_clock::now() < killAt)
      if (ReadState(file) < 0) break;
    Kill(pid);
    const int n = ReadState(file);
    ASSERT_GE(n, last) << "round " << round << ": a kill lost a state that was already in place";
    last = n;
  }

  // The writer must really have been writing: let one run until the file moves on, then kill it.
  const pid_t pid = StartWriter(dir.path());
  ASSERT_GT(pid, 0);
  for (int wait = 0; wait < 2000 && ReadState(file) == last; ++wait)
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  Kill(pid);
  EXPECT_GT(ReadState(file), last);
  EXPECT_FALSE(fs::exists(dir.path() / "settings.json.corrupt"));
}

}  // namespace
}  // namespace engine
