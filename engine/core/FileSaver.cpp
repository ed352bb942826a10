#include "engine/core/FileSaver.h"

#include <system_error>
#include <utility>

#include "engine/core/AtomicFile.h"
#include "engine/core/WorkerThread.h"

namespace engine {

FileSaver::FileSaver(std::filesystem::path path) : path_(std::move(path)) {}

FileSaver::~FileSaver() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void FileSaver::Save(std::string content) {
  std::unique_lock lock(mutex_);
  waiting_ = std::move(content);
#if defined(__EMSCRIPTEN__)
  // The page is built without threads; its files live in memory, so writing costs little.
  WriteNext(lock);
#else
  if (!thread_.joinable()) {
    try {
      thread_ = StartWorkerThread([this] { Run(); });
    } catch (const std::system_error&) {
      WriteNext(lock);  // no thread to be had (a process at its limit): written at once, as before
      return;
    }
  }
  lock.unlock();
  changed_.notify_all();
#endif
}

std::string FileSaver::Wait() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return !waiting_ && !writing_; });
  return lastError_;
}

std::optional<std::string> FileSaver::Finished() const {
  const std::lock_guard lock(mutex_);
  if (waiting_ || writing_) return std::nullopt;
  return lastError_;
}

void FileSaver::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return stopping_ || waiting_; });
    if (!waiting_) return;  // stopping with nothing left to write
    WriteNext(lock);
    changed_.notify_all();
  }
}

// Writes the waiting content with the lock let go meanwhile, so a newer one can be handed over.
void FileSaver::WriteNext(std::unique_lock<std::mutex>& lock) {
  const std::string content = std::move(*waiting_);
  waiting_.reset();
  writing_ = true;
  lock.unlock();
  std::string error = WriteFileAtomically(path_, content);
  lock.lock();
  writing_ = false;
  lastError_ = std::move(error);
}

}  // namespace engine
