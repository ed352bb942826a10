// One settings change and its flush to disk (temporary file, fsync, rename), as at the end of a
// frame that changed a value.
#include <benchmark/benchmark.h>

#include "engine/core/Prefs.h"
#include "engine/testing/TempDir.h"

namespace {

void BM_SettingsWriteAndFlush(benchmark::State& state) {
  engine::testing::TempDir dir("quilvane-bench");
  engine::PrefsStore prefs(dir.path());
  for (const char* key : {"Level", "Gold", "GUIDE", "Audio", "Source", "Rate", "dailyDays"}) prefs.SetInt(key, 1);
  prefs.SetString("dailyDate", "2026:12:22");
  prefs.SetString("userName", "Player");
  int gold = 0;
  for (auto _ : state) {
    prefs.SetInt("Gold", ++gold);
    benchmark::DoNotOptimize(prefs.Flush());
  }
}
BENCHMARK(BM_SettingsWriteAndFlush)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
