#include "tools/assetgen/Job.h"

namespace assetgen {

std::vector<Job> SoundJobs() { return {}; }

}  // namespace assetgen
