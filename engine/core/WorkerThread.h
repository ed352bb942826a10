// Starting a thread beside the main one. SDL keeps state per thread (the error message a failed
// call leaves, thread-local storage) and frees it by itself only for the threads it starts;
// these are the standard library's, so each frees SDL's state for itself when its work returns.
#pragma once

#include <SDL_thread.h>

#include <thread>
#include <utility>

namespace engine {

template <class Work>
std::thread StartWorkerThread(Work&& work) {
  return std::thread([work = std::forward<Work>(work)]() mutable {
    struct FreeSdlState {
      ~FreeSdlState() { SDL_TLSCleanup(); }
    } freeSdlState;
    work();
  });
}

}  // namespace engine
