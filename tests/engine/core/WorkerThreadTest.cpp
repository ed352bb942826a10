/*
 * Checks that a thread-local destructor registered with SDL inside the work has run exactly once
 * by the time the worker thread is joined.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core/WorkerThread.h"

namespace engine {
namespace {

int g_freed = 0;

TEST(WorkerThreadTest, FreesWhatSdlKeptForTheThreadWhenItsWorkReturns) {
  const SDL_TLSID id = SDL_TLSCreate();
  ASSERT_NE(id, 0u);
  g_freed = 0;
  StartWorkerThread([id] {
    SDL_TLSSet(id, &g_freed, [](void* freed) { ++*static_cast<int*>(freed); });
    SDL_SetError("what a failed decoding leaves");
  }).join();
  EXPECT_EQ(g_freed, 1);
}

}  // namespace
}  // namespace engine
