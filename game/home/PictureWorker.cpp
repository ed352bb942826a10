#include "game/home/PictureWorker.h"

#include <utility>

#include "engine/core/WorkerThread.h"

namespace game {

PictureWorker::~PictureWorker() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
    jobs_.clear();
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void PictureWorker::Post(Job job) {
#if defined(__EMSCRIPTEN__)
  // The page is built without threads, so a job runs at once; it takes no dropped files, so its
  // jobs are only the quick looks through a folder that stays empty.
  Batch batch = job();
  const std::lock_guard lock(mutex_);
  finished_.push_back(std::move(batch));
#else
  {
    const std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
    if (!thread_.joinable()) thread_ = engine::StartWorkerThread([this] { Run(); });
  }
  wake_.notify_one();
#endif
}

std::vector<PictureWorker::Batch> PictureWorker::TakeFinished() {
  const std::lock_guard lock(mutex_);
  return std::exchange(finished_, {});
}

bool PictureWorker::busy() const {
  const std::lock_guard lock(mutex_);
  return running_ || !jobs_.empty();
}

void PictureWorker::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
    if (stopping_) return;
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    running_ = true;
    lock.unlock();
    Batch batch = job();
    lock.lock();
    running_ = false;
    finished_.push_back(std::move(batch));
  }
}

}  // namespace game
