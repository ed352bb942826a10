// A damaged picture prepared on the picture worker's thread is refused with its reason, and what
// SDL kept for that thread (the error message the decoder left) goes with the thread: the
// sanitizer build's leak check fails this test when anything is left behind.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>
#include <vector>

#include "engine/testing/TempDir.h"
#include "game/home/PictureWorker.h"
#include "game/home/UserPicturePrep.h"
#include "tests/game/home/PictureFixtures.h"

namespace game {
namespace {

namespace fs = std::filesystem;

TEST(DamagedPictureWorkerTest, IsRefusedAndLeavesNothingOfTheThreadBehind) {
  engine::testing::TempDir dir;
  const fs::path file = fixtures::WritePng(dir.path() / "cut.png", 600, 400, fixtures::Busy);
  fixtures::CutShort(file, 0.5);
  std::vector<PictureWorker::Batch> batches;
  {
    PictureWorker worker;
    worker.Post([&dir](engine::StopToken stop) {
      PictureWorker::Batch batch;
      batch.prepared.push_back(UserPicturePrep::Prepare(dir.path(), "cut.png", stop));
      return batch;
    });
    while (worker.busy()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    batches = worker.TakeFinished();
  }
  ASSERT_EQ(batches.size(), 1u);
  ASSERT_EQ(batches[0].prepared.size(), 1u);
  EXPECT_EQ(batches[0].prepared[0].problem, PictureFile::Problem::Damaged);
}

}  // namespace
}  // namespace game
