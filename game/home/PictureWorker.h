// Responsible for the one thread that prepares the player's pictures, so that a large photo never
// holds up a frame: jobs run in the order posted (a job posted first runs next), their results
// wait until the main thread takes them, and stopping asks the running job to give up at once.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/StopToken.h"
#include "game/home/UserPicturePrep.h"

namespace engine {
class Texture;
}

namespace game {

class PictureWorker {
 public:
  // What one job found.
  struct Batch {
    enum class Kind { Scan, Prepared, Dropped, Cover, Saved };
    Kind kind = Kind::Prepared;
    bool folderUnreadable = false;
    // A scan's: every name in the folder, sorted, as the index knows it or, for a file it does not
    // know, only listed. Otherwise the pictures prepared or refused.
    std::vector<UserPicturePrep::Prepared> prepared;
    std::string coverName;
    std::shared_ptr<engine::Texture> cover;
  };
  using Job = std::function<Batch(engine::StopToken)>;

  PictureWorker() = default;
  // Jobs not yet started are dropped, and the one running is asked to stop.
  ~PictureWorker();
  PictureWorker(const PictureWorker&) = delete;
  PictureWorker& operator=(const PictureWorker&) = delete;

  void Post(Job job);
  // Runs before every job waiting: what the screen shows next.
  void PostFirst(Job job);
  // The results finished since the last call, in the order their jobs ran.
  std::vector<Batch> TakeFinished();
  // Whether a job is waiting or running.
  bool busy() const;

 private:
  void Add(Job job, bool first);
  void Run();

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> jobs_;
  std::vector<Batch> finished_;
  bool running_ = false;  // a job is under way
  engine::StopSource stop_;
  std::thread thread_;  // started with the first job
};

}  // namespace game
