/*
 * Holds the settings in a map in memory and mirrors them to one JSON file. The constructor fills
 * the map from the file; getters answer from it, and setters mark it dirty only when something
 * really changes. A flush first takes in how earlier writes went, which can mark the map dirty
 * again, then turns the whole map into text and hands it to the saver. If the old file could be
 * neither read nor moved aside, a flag blocks later writes and changes stay dirty. The free
 * functions at the end forward to the engine's store.
 */
#include "engine/core/Prefs.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdint>
#include <ctime>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>

#include "engine/core/AtomicFile.h"
#include "engine/core/Engine.h"
#include "engine/core/FileRead.h"
#include "engine/core/FileSaver.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

constexpr const char* kFileName = "settings.json";

// A name for a corrupt file moved aside that no earlier one has: the date and time, then a count.
std::string CorruptName(const fs::path& path, int attempt) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  std::string name = path.string() + ".corrupt-" + stamp;
  // Attempt 0 has the bare stamp, attempt 1 adds "-2", attempt 2 adds "-3", so files set aside
  // within the same second still get different names.
  if (attempt > 0) name += "-" + std::to_string(attempt + 1);
  return name;
}

bool FitsInt(const Json& value) {
  if (value.is_number_unsigned()) return value.get<uint64_t>() <= uint64_t{std::numeric_limits<int>::max()};
  if (value.is_number_integer()) {
    const int64_t v = value.get<int64_t>();
    return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
  }
  return false;
}

// Bounds the search for a free name in MoveAside; when all of them are taken, the file stays where
// it is.
constexpr int kAsideAttempts = 100;

// Renames without ever replacing what is at `to`; -1 with errno EEXIST when something is there.
int RenameNoReplace(const fs::path& from, const fs::path& to) {
#if defined(__EMSCRIPTEN__)
  // A page has no renameat2, and nothing else touches its files between the check and the rename.
  struct stat info {};
  // lstat rather than stat, so that even a dangling symbolic link at `to` counts as taken.
  if (::lstat(to.c_str(), &info) == 0) {
    errno = EEXIST;
    return -1;
  }
  return ::rename(from.c_str(), to.c_str());
#else
  // The kernel checks and renames in one step, so no file can appear at `to` in between. A file
  // system without support for the flag gives another error than EEXIST, which ends MoveAside's
  // search.
  return ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE);
#endif
}

}  // namespace

PrefsStore::PrefsStore(fs::path dataDir) {
  // Leaves path_ empty and saver_ null; a flush then has nothing to write and just clears dirty_.
  if (dataDir.empty()) return;
  path_ = dataDir / kFileName;
  saver_ = std::make_unique<FileSaver>(path_);
  RemoveStaleTemporaries(path_);
  Load();
}

void PrefsStore::Load() {
  using Status = FileReadResult::Status;
  const FileReadResult file = ReadSmallFile(path_);
  switch (file.status) {
    case Status::Missing:
      return;  // first start: all defaults
    case Status::Unreadable:
      // Not corrupt, only out of reach for now: the progress in it must survive this run.
      keepOffFile_ = true;
      Log::Error("settings: cannot read " + path_.string() + " (" + file.reason +
                 "); starting from defaults, and progress will not be saved over it");
      return;
    case Status::NotRegular:
    case Status::TooLarge:
      MoveAside(file.reason);
      return;
    case Status::Read:
      break;
  }
  // With exceptions off, a syntax error comes back as a discarded value, tested next.
  const Json root = Json::parse(file.text, nullptr, /*allow_exceptions=*/false);
  if (root.is_discarded()) {
    MoveAside(file.text.empty() ? "empty" : "not valid JSON");
    return;
  }
  if (!root.is_object()) {
    MoveAside(std::string("a JSON ") + root.type_name() + " instead of an object");
    return;
  }
  // Sorts each entry into one of the three kinds of Value: 5 becomes an int, "a" a string, while
  // true, 1.5, null, arrays and 3000000000 keep their JSON text. dirty_ is not touched, so loading
  // alone causes no write.
  for (const auto& [key, value] : root.items()) {
    if (value.is_string())
      values_.emplace(key, value.get<std::string>());
    else if (FitsInt(value))
      values_.emplace(key, static_cast<int>(value.get<int64_t>()));
    else  // perhaps a newer version's: written back as it is
      values_.emplace(key, KeptJson{value.dump(-1, ' ', false, Json::error_handler_t::replace)});
  }
}

void PrefsStore::MoveAside(const std::string& reason) {
  // Starts as EEXIST so that the loop is entered. Only a taken name leads to another attempt;
  // success or a different error ends the search.
  int error = EEXIST;
  std::string aside;
  for (int attempt = 0; attempt < kAsideAttempts && error == EEXIST; ++attempt) {
    aside = CorruptName(path_, attempt);
    // Never over an earlier copy: it may be the one that holds real progress.
    error = RenameNoReplace(path_, aside) == 0 ? 0 : errno;
  }
  // The old path is free now, so keepOffFile_ stays false and the next flush may create a new file
  // there.
  if (error == 0) {
    Log::Error("settings: " + path_.string() + " is unusable (" + reason + "); moved it to " + aside +
               " and starting from defaults");
    return;
  }
  keepOffFile_ = true;
  Log::Error("settings: " + path_.string() + " is unusable (" + reason + ") and could not be moved aside (" +
             std::system_category().message(error) +
             "); starting from defaults, and progress will not be saved over it");
}

void PrefsStore::WarnWrongType(std::string_view key, const char* wanted) const {
  // emplace reports false for a key already in the set. The set holds keys only, so a kept JSON
  // entry read as an integer and then as a string is reported once.
  if (!wrongTypeReported_.emplace(key).second) return;
  Log::Warning("settings: \"" + std::string(key) + "\" in " + path_.string() + " is not " + wanted +
               "; using the default and keeping the stored value");
}

PrefsStore::~PrefsStore() { Flush(); }

int PrefsStore::GetInt(std::string_view key, int defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  // Nothing is converted between types: a stored string "5" is not an integer here and gives the
  // default.
  if (const int* value = std::get_if<int>(&it->second)) return *value;
  WarnWrongType(key, "an integer");
  return defaultValue;
}

std::string PrefsStore::GetString(std::string_view key, std::string_view defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::string(defaultValue);
  if (const std::string* value = std::get_if<std::string>(&it->second)) return *value;
  WarnWrongType(key, "a string");
  return std::string(defaultValue);
}

void PrefsStore::SetInt(std::string_view key, int value) {
  auto it = values_.find(key);
  if (it != values_.end()) {
    // An equal value leaves dirty_ alone, so setting the same number every frame causes no writes.
    // An entry of another type makes `old` null and is replaced, kept JSON included.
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
  FlushInBackground();
  WaitForBackgroundWrites();
  // dirty_ carries the result: handing the text over clears it, a failed write sets it again
  // during the wait, and with keepOffFile_ it is never cleared here.
  return !dirty_;
}

void PrefsStore::FlushInBackground() {
  // Comes before the dirty_ test, so that a failure found now is retried by this same call.
  if (saver_)
    if (const std::optional<std::string> error = saver_->Finished()) NoteWriteOutcome(*error);
  if (!dirty_) return;
  // Returns with dirty_ still set, which is how Flush comes to report false.
  if (keepOffFile_) return;  // said once at start
  if (saver_) saver_->Save(FileText());
  dirty_ = false;  // memory only, or handed over
}

void PrefsStore::WaitForBackgroundWrites() {
  if (saver_) NoteWriteOutcome(saver_->Wait());
}

// An empty error means success. Success does not clear dirty_, because a setter may have changed a
// value after the text was handed over.
void PrefsStore::NoteWriteOutcome(const std::string& error) {
  if (!error.empty()) {
    if (!writeFailed_) Log::Error("settings: " + error + "; keeping the values in memory and retrying");
    writeFailed_ = true;
    dirty_ = true;
    return;
  }
  if (writeFailed_) Log::Info("settings: " + path_.string() + " written again");
  writeFailed_ = false;
}

std::string PrefsStore::FileText() const {
  // Explicitly an object: with no values a default Json would be written as null, which Load
  // rejects as not an object. Kept entries are parsed again below so that they go back as JSON and
  // not as quoted strings.
  Json root = Json::object();
  for (const auto& [key, value] : values_) {
    if (const int* number = std::get_if<int>(&value))
      root[key] = *number;
    else if (const std::string* text = std::get_if<std::string>(&value))
      root[key] = *text;
    else
      root[key] = Json::parse(std::get<KeptJson>(value).text, nullptr, false);
  }
  // Replace invalid UTF-8 rather than throw: a stray byte in one string must not lose every setting.
  std::string text = root.dump(2, ' ', false, Json::error_handler_t::replace);
  text += '\n';
  return text;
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
