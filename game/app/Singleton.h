// Once-per-process access to a plain object, created on first use under a lock. A constructor
// that throws leaves no instance behind, releases the lock and passes the exception on.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>

namespace game {

template <class T>
class Singleton {
 public:
  static T& Instance() {
    if (T* existing = _instance.load(std::memory_order_acquire)) return *existing;
    const std::lock_guard<std::mutex> lock(mutex);
    if (T* existing = _instance.load(std::memory_order_relaxed)) return *existing;
    // T's constructor is protected or private, so make_unique cannot reach it.
    owner_.reset(new T());
    _instance.store(owner_.get(), std::memory_order_release);
    return *owner_;
  }

 protected:
  Singleton() = default;

 private:
  static inline std::atomic<T*> _instance{nullptr};
  static inline std::mutex mutex;
  static inline std::unique_ptr<T> owner_;
};

}  // namespace game
