/*
 * Feeds an AudioRecorder numbered play requests, without an engine, and checks how many it keeps
 * and which ones.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioRecorder.h"

namespace engine {
namespace {

// A day of headless play makes millions of requests; what is kept must stay bounded.
TEST(AudioRecorderTest, KeepsABoundedWindowOfTheLatestRequestsInOrder) {
  AudioRecorder recorder;
  // Ten windows plus 7, so the last request does not fall on a multiple of kKept.
  constexpr int kRequests = 10 * static_cast<int>(AudioRecorder::kKept) + 7;
  for (int i = 0; i < kRequests; ++i) {
    PlayRecord record;
    record.clip = "clip";
    record.time = i;
    recorder.Record(record);
    // The list may grow to twice kKept, so old records need not go one at a time.
    ASSERT_LE(recorder.played().size(), 2 * AudioRecorder::kKept);
  }
  const auto& played = recorder.played();
  ASSERT_GE(played.size(), AudioRecorder::kKept);
  EXPECT_EQ(played.back().time, kRequests - 1);
  // Times are the loop index, so steps of one prove no gap or reordering.
  for (size_t i = 1; i < played.size(); ++i) ASSERT_EQ(played[i].time, played[i - 1].time + 1);
  EXPECT_EQ(recorder.Count("clip"), static_cast<int>(played.size()));
}

TEST(AudioRecorderTest, KeepsEveryRequestUntilTheWindowIsFull) {
  AudioRecorder recorder;
  for (int i = 0; i < static_cast<int>(AudioRecorder::kKept); ++i) recorder.Record({"a", false, false, 1, false, 0});
  EXPECT_EQ(recorder.Count("a"), static_cast<int>(AudioRecorder::kKept));
}

}  // namespace
}  // namespace engine
