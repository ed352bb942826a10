#include "engine/core/Prefs.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

constexpr const char* kFileName = "settings.json";

std::string ErrnoText(int error) { return std::system_category().message(error); }

// Reads the whole file; false when it cannot be read (with the reason).
bool ReadFile(const fs::path& path, std::string& text, std::string& reason) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) {
    reason = "not a regular file";
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    reason = ErrnoText(errno);
    return false;
  }
  std::ostringstream buffer;
  buffer << in.rdbuf();
  if (in.bad()) {
    reason = "read error";
    return false;
  }
  text = std::move(buffer).str();
  return true;
}

bool WriteAll(int fd, const std::string& data) {
  const char* p = data.data();
  size_t left = data.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

// Writes data to path so that a crash at any moment leaves either the old file or the new one:
// a temporary beside it, flushed to disk, renamed over it, then the folder flushed so the rename
// itself survives. Returns an error message, empty on success.
std::string WriteAtomically(const fs::path& path, const std::string& data) {
  const fs::path folder = path.parent_path();
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) return "cannot create " + folder.string() + ": " + ec.message();

  fs::path temporary = path;
  temporary += ".tmp";
  int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return "cannot create " + temporary.string() + ": " + ErrnoText(errno);
  std::string error;
  if (!WriteAll(fd, data)) {
    error = "cannot write " + temporary.string() + ": " + ErrnoText(errno);
  } else if (::fsync(fd) != 0) {
    error = "cannot sync " + temporary.string() + ": " + ErrnoText(errno);
  }
  if (::close(fd) != 0 && error.empty()) error = "cannot close " + temporary.string() + ": " + ErrnoText(errno);
  if (error.empty() && ::rename(temporary.c_str(), path.c_str()) != 0)
    error = "cannot rename " + temporary.string() + ": " + ErrnoText(errno);
  if (!error.empty()) {
    ::unlink(temporary.c_str());
    return error;
  }
  int dirFd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) {
    // The new file is in place either way; a folder that cannot be synced only loses durability
    // against power loss, so it is not reported as a failed write.
    ::fsync(dirFd);
    ::close(dirFd);
  }
  return {};
}

bool FitsInt(const Json& value) {
  if (value.is_number_unsigned()) return value.get<uint64_t>() <= uint64_t{std::numeric_limits<int>::max()};
  if (value.is_number_integer()) {
    const int64_t v = value.get<int64_t>();
    return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
  }
  return false;
}

const char* JsonTypeName(const Json& value) {
  if (value.is_number_float()) return "a fractional number";
  if (value.is_number()) return "an integer out of range";
  return value.type_name();
}

}  // namespace

PrefsStore::PrefsStore(fs::path dataDir) {
  if (dataDir.empty()) return;
  path_ = dataDir / kFileName;

  std::error_code ec;
  if (!fs::exists(fs::symlink_status(path_, ec))) return;  // first start: all defaults

  std::string text;
  std::string reason;
  Json root;
  if (ReadFile(path_, text, reason)) {
    root = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded())
      reason = text.empty() ? "empty" : "not valid JSON";
    else if (!root.is_object())
      reason = std::string("a JSON ") + root.type_name() + " instead of an object";
  }
  if (!reason.empty()) {
    fs::path aside = path_;
    aside += ".corrupt";
    fs::rename(path_, aside, ec);
    if (ec)
      Log::Error("settings: " + path_.string() + " is unusable (" + reason + ") and could not be moved aside (" +
                 ec.message() + "); starting from defaults");
    else
      Log::Error("settings: " + path_.string() + " is unusable (" + reason + "); moved it to " + aside.string() +
                 " and starting from defaults");
    return;
  }

  for (const auto& [key, value] : root.items()) {
    if (value.is_string()) {
      values_.emplace(key, value.get<std::string>());
    } else if (FitsInt(value)) {
      values_.emplace(key, static_cast<int>(value.get<int64_t>()));
    } else {
      Log::Warning("settings: skipping \"" + key + "\" in " + path_.string() + ": " + JsonTypeName(value) +
                   ", not an integer or a string");
    }
  }
}

PrefsStore::~PrefsStore() { Flush(); }

int PrefsStore::GetInt(std::string_view key, int defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  const int* value = std::get_if<int>(&it->second);
  return value ? *value : defaultValue;
}

std::string PrefsStore::GetString(std::string_view key, std::string_view defaultValue) const {
  auto it = values_.find(key);
  if (it != values_.end())
    if (const std::string* value = std::get_if<std::string>(&it->second)) return *value;
  return std::string(defaultValue);
}

void PrefsStore::SetInt(std::string_view key, int value) {
  auto it = values_.find(key);
  if (it != values_.end()) {
    if (const int* old = std::get_if<int>(&it->second); old && *old == value) return;
    it->second = value;
  } else {
    values_.emplace(std::string(key), value);
  }
  dirty_ = true;
}

void PrefsStore::SetString(std::string_view key, std::string_view value) {
  auto it = values_.find(key);
  if (it != values_.end()) {
    if (const std::string* old = std::get_if<std::string>(&it->second); old && *old == value) return;
    it->second = std::string(value);
  } else {
    values_.emplace(std::string(key), std::string(value));
  }
  dirty_ = true;
}

bool PrefsStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void PrefsStore::DeleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  dirty_ = true;
}

void PrefsStore::DeleteAll() {
  if (values_.empty()) return;
  values_.clear();
  dirty_ = true;
}

bool PrefsStore::Flush() {
  if (!dirty_) return true;
  if (path_.empty()) {  // memory only
    dirty_ = false;
    return true;
  }
  Json root = Json::object();
  for (const auto& [key, value] : values_) std::visit([&root, &key](const auto& v) { root[key] = v; }, value);
  // Replace invalid UTF-8 rather than throw: a stray byte in one string must not lose every setting.
  std::string text = root.dump(2, ' ', false, Json::error_handler_t::replace);
  text += '\n';

  std::string error = WriteAtomically(path_, text);
  if (!error.empty()) {
    if (!writeFailed_) Log::Error("settings: " + error + "; keeping the values in memory and retrying");
    writeFailed_ = true;
    return false;
  }
  if (writeFailed_) Log::Info("settings: " + path_.string() + " written again");
  writeFailed_ = false;
  dirty_ = false;
  return true;
}

namespace Prefs {
int GetInt(std::string_view key, int defaultValue) { return Engine::Get().prefs().GetInt(key, defaultValue); }
std::string GetString(std::string_view key, std::string_view defaultValue) {
  return Engine::Get().prefs().GetString(key, defaultValue);
}
void SetInt(std::string_view key, int value) { Engine::Get().prefs().SetInt(key, value); }
void SetString(std::string_view key, std::string_view value) { Engine::Get().prefs().SetString(key, value); }
bool HasKey(std::string_view key) { return Engine::Get().prefs().HasKey(key); }
void DeleteKey(std::string_view key) { Engine::Get().prefs().DeleteKey(key); }
}  // namespace Prefs

}  // namespace engine
