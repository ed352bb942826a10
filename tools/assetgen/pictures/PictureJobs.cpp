#include "tools/assetgen/Job.h"

namespace assetgen {

std::vector<Job> PictureJobs() { return {}; }

}  // namespace assetgen
