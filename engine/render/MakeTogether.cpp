#include "engine/render/MakeTogether.h"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>

#include "engine/core/WorkerThread.h"
#include "engine/render/Texture.h"

namespace engine {

void MakePicturesTogether(std::vector<std::shared_ptr<Texture>> pictures) {
  std::erase(pictures, nullptr);
  std::sort(pictures.begin(), pictures.end());
  pictures.erase(std::unique(pictures.begin(), pictures.end()), pictures.end());  // art shared by several images
  // Largest first, so that no thread starts a large one when the others are done.
  std::stable_sort(pictures.begin(), pictures.end(), [](const auto& a, const auto& b) {
    return static_cast<long long>(a->width()) * a->height() > static_cast<long long>(b->width()) * b->height();
  });
  std::atomic<size_t> next{0};
  const auto work = [&] {
    for (size_t i = next++; i < pictures.size(); i = next++) pictures[i]->surface();
  };
  std::vector<std::thread> helpers;
#if !defined(__EMSCRIPTEN__)  // the page has no threads
  // Beyond a few threads the pictures left are small and starting threads costs more than it saves.
  constexpr size_t kMostThreads = 4;
  const size_t threads =
      std::min({pictures.size(), kMostThreads, size_t{std::max(1u, std::thread::hardware_concurrency())}});
  try {
    while (helpers.size() + 1 < threads) helpers.push_back(StartWorkerThread(work));
  } catch (const std::system_error&) {
    // Fewer threads to be had: this one makes the rest.
  }
#endif
  work();
  for (std::thread& helper : helpers) helper.join();
}

}  // namespace engine
