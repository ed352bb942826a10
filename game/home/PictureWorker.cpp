#include "game/home/PictureWorker.h"

#include <utility>

#include "engine/core/WorkerThread.h"

namespace game {

PictureWorker::~PictureWorker() {
  {
    const std::lock_guard lock(mutex_);
    stop_.request_stop();
    jobs_.clear();
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void PictureWorker::Post(Job job) { Add(std::move(job), false); }

void PictureWorker::PostFirst(Job job) { Add(std::move(job), true); }

void PictureWorker::Add(Job job, bool first) {
#if defined(__EMSCRIPTEN__)
  // The page is built without threads, so a job runs at once; it takes no dropped files, so its
  // jobs are only the quick looks through a folder that stays empty.
  (void)first;
  Batch batch = job(stop_.get_token());
  const std::lock_guard lock(mutex_);
  finished_.push_back(std::move(batch));
#else
  {
    const std::lock_guard lock(mutex_);
    if (first)
      jobs_.push_front(std::move(job));
    else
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
    wake_.wait(lock, [this] { return stop_.stop_requested() || !jobs_.empty(); });
    if (stop_.stop_requested()) return;
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    running_ = true;
    lock.unlock();
    Batch batch = job(stop_.get_token());
    lock.lock();
    running_ = false;
    finished_.push_back(std::move(batch));
  }
}

}  // namespace game
