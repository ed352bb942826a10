// Responsible for the one thread that prepares the player's pictures, so that a large photo never
// holds up a frame: jobs run in the order posted, and their results wait until the main thread
// takes them.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "game/home/UserPicturePrep.h"

namespace game {

class PictureWorker {
 public:
  // What one job found: the pictures it prepared or refused, and for a look through the folder
  // the names it holds.
  struct Batch {
    bool scan = false;
    bool folderUnreadable = false;
    std::vector<std::string> present;  // a scan's file names, sorted
    std::vector<UserPicturePrep::Prepared> prepared;
  };
  using Job = std::function<Batch()>;

  PictureWorker() = default;
  // Jobs not yet started are dropped; the one running is finished first.
  ~PictureWorker();
  PictureWorker(const PictureWorker&) = delete;
  PictureWorker& operator=(const PictureWorker&) = delete;

  void Post(Job job);
  // The results finished since the last call, in the order their jobs were posted.
  std::vector<Batch> TakeFinished();
  // Whether a job is waiting or running.
  bool busy() const;

 private:
  void Run();

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> jobs_;
  std::vector<Batch> finished_;
  bool running_ = false;  // a job is under way
  bool stopping_ = false;
  std::thread thread_;  // started with the first job
};

}  // namespace game
