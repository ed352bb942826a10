// Start-up of the program, headless, up to its first frame: `quilvane --headless --run-for 0`.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <vector>

#include "engine/testing/TempDir.h"

// Spawns the program as a child process, one run per iteration, timed from launch to exit, and
// stops at the first run that fails.
extern char** environ;

namespace {

void BM_HeadlessStartup(benchmark::State& state) {
  engine::testing::TempDir dir("quilvane-bench");
  std::vector<std::string> args{QUILVANE_BINARY, "--headless", "--run-for", "0", "--data-dir", dir.path().string()};
  std::vector<char*> argv;
  // These pointers lead into the strings of args, which must stay unchanged while argv is used;
  // posix_spawn needs the closing null.
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  for (auto _ : state) {
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
      state.SkipWithError("cannot start the program");
      return;
    }
    int status = 0;
    // Waiting here puts the child's whole run into the measured time.
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("the program failed");
      return;
    }
  }
}
BENCHMARK(BM_HeadlessStartup)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
