// Stored settings: integer and string values by key, answered from memory and kept in
// settings.json (one flat JSON object) in the data folder. Changes are written at the end of a
// frame that made them, and on quit, atomically (temporary file, fsync, rename).
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class PrefsStore {
 public:
  // Reads dataDir/settings.json. An unreadable or corrupt file is renamed aside with a
  // ".corrupt" suffix, one log line is written and the store starts empty (all defaults).
  // An empty dataDir keeps the values in memory only (nothing is read or written).
  explicit PrefsStore(std::filesystem::path dataDir);
  ~PrefsStore();  // flushes
  PrefsStore(const PrefsStore&) = delete;
  PrefsStore& operator=(const PrefsStore&) = delete;

  int GetInt(std::string_view key, int defaultValue = 0) const;  // a string value gives the default
  std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
  void SetInt(std::string_view key, int value);
  void SetString(std::string_view key, std::string_view value);
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Writes the file when something changed since the last write; returns false on a failed
  // write (logged once; the values stay in memory and the next flush tries again).
  bool Flush();
  bool dirty() const { return dirty_; }
  const std::filesystem::path& path() const { return path_; }

 private:
  using Value = std::variant<int, std::string>;
  std::filesystem::path path_;
  std::map<std::string, Value, std::less<>> values_;
  bool dirty_ = false;
  bool writeFailed_ = false;  // so a failing disk is reported once, not every frame
};

namespace Prefs {
int GetInt(std::string_view key, int defaultValue = 0);
std::string GetString(std::string_view key, std::string_view defaultValue = "");
void SetInt(std::string_view key, int value);
void SetString(std::string_view key, std::string_view value);
bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
}  // namespace Prefs

}  // namespace engine
