#include "game/services/LocalAnalyticsService.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <nlohmann/json.hpp>

#include "engine/core/FileRead.h"
#include "engine/core/Log.h"
#include "engine/core/WorkerThread.h"

namespace game {
namespace {

std::string LocalTimestamp() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S%z", &local);
  return text;
}

// The events file for appending (and reading its last byte): never through a link, never a FIFO or device (opening one
// would wait for a reader). -1 when it cannot be opened so.
int OpenEventsFile(const std::filesystem::path& file) {
  const int fd = ::open(file.c_str(), O_RDWR | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd < 0) return -1;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// One whole line or nothing: a write cut short (a full disk) is cut back off, so that the next
// event does not continue a torn line. A file left torn by an older build gets its line ended first.
bool AppendWholeLine(int fd, std::string line) {
  struct stat info {};
  if (::fstat(fd, &info) != 0) return false;
  const off_t before = info.st_size;
  char last = '\n';
  if (before > 0 && ::pread(fd, &last, 1, before - 1) != 1) last = '\n';
  if (last != '\n') line.insert(line.begin(), '\n');
  ssize_t written = -1;
  do written = ::write(fd, line.data(), line.size());
  while (written < 0 && errno == EINTR);
  if (written == static_cast<ssize_t>(line.size())) return true;
  if (written > 0) {
    // Should even this fail, the torn line is ended before the next event (above).
    const int cut = ::ftruncate(fd, before);
    static_cast<void>(cut);
  }
  return false;
}

}  // namespace

LocalAnalyticsService::LocalAnalyticsService(std::filesystem::path dataDir) : dataDir_(std::move(dataDir)) {}

LocalAnalyticsService::~LocalAnalyticsService() {
  if (worker_.joinable()) worker_.join();
}

AnalyticsService::DependencyStatus LocalAnalyticsService::Check() const {
  if (dataDir_.empty()) return DependencyStatus::UnavailableMissing;
  std::error_code ec;
  std::filesystem::create_directories(dataDir_, ec);
  if (ec) return DependencyStatus::UnavailableMissing;
  const int events = OpenEventsFile(dataDir_ / kEventsFile);
  if (events < 0) return DependencyStatus::UnavailablePermission;
  ::close(events);
  return DependencyStatus::Available;
}

void LocalAnalyticsService::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> completion) {
#if defined(__EMSCRIPTEN__)
  // A page has no threads without cross-origin isolation; the check is a few file calls in memory.
  const DependencyStatus status = Check();
  if (completion) completion(status);
  return;
#endif
  if (worker_.joinable()) worker_.join();  // one check at a time
  worker_ = engine::StartWorkerThread([this, completion = std::move(completion)] {
    const DependencyStatus status = Check();
    if (completion) completion(status);
  });
}

void LocalAnalyticsService::LogEvent(std::string_view name) {
  const nlohmann::json line = {{"event", name}, {"time", LocalTimestamp()}};
  const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
  const std::lock_guard lock(mutex_);
  const int fd = OpenEventsFile(dataDir_ / kEventsFile);
  const bool appended = fd >= 0 && AppendWholeLine(fd, text);
  if (fd >= 0) ::close(fd);
  if (!appended && !writeFailed_)
    engine::Log::Warning("analytics: cannot append to " + std::string(kEventsFile) +
                         " (a full disk, or not a plain file in the data folder)");
  writeFailed_ = !appended;
}

void LocalAnalyticsService::SetDefaults(const std::map<std::string, bool>& defaults) {
  const std::lock_guard lock(mutex_);
  defaults_.clear();
  defaults_.insert(defaults.begin(), defaults.end());
}

void LocalAnalyticsService::Fetch(std::chrono::seconds cacheExpiration) {
  const auto now = std::chrono::steady_clock::now();
  {
    const std::lock_guard lock(mutex_);
    if (lastFetch_ && now - *lastFetch_ < cacheExpiration) return;
    lastFetch_ = now;
  }
  std::map<std::string, bool, std::less<>> values;
  const engine::FileReadResult file =
      dataDir_.empty() ? engine::FileReadResult{} : engine::ReadSmallFile(dataDir_ / kRemoteConfigFile);
  if (file.status == engine::FileReadResult::Status::Read) {
    const nlohmann::json json = nlohmann::json::parse(file.text, nullptr, false);
    bool wellFormed = json.is_object();
    for (auto it = json.begin(); wellFormed && it != json.end(); ++it) {
      wellFormed = it->is_boolean();
      if (wellFormed) values[it.key()] = it->get<bool>();
    }
    if (!wellFormed) {
      values.clear();
      engine::Log::Warning(std::string(kRemoteConfigFile) + " ignored (not an object of true/false values)");
    }
  } else if (file.status != engine::FileReadResult::Status::Missing) {
    engine::Log::Warning(std::string(kRemoteConfigFile) + " ignored (" + file.reason + ")");
  }
  const std::lock_guard lock(mutex_);
  fetched_ = std::move(values);
}

bool LocalAnalyticsService::GetBoolean(std::string_view key) {
  const std::lock_guard lock(mutex_);
  if (auto it = fetched_.find(key); it != fetched_.end()) return it->second;
  if (auto it = defaults_.find(key); it != defaults_.end()) return it->second;
  return false;
}

}  // namespace game
