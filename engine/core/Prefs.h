// Stored settings: integer and string values by key, answered from memory and kept in
// settings.json (one flat JSON object) in the data folder. Changes are written atomically (a
// unique temporary, fsync, rename): on a writer thread right after the frame that made them, and
// at once on pause and quit.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class FileSaver;

class PrefsStore {
 public:
  // Reads dataDir/settings.json. A file that was read but is no settings object (bad JSON, too
  // large, a FIFO or device) is corrupt: renamed aside to settings.json.corrupt-DATE-TIME, one log
  // line is written and the store starts empty (all defaults). A file that cannot be read (denied,
  // an I/O error), or a corrupt one that cannot be moved aside, is left untouched: the store starts
  // on defaults, says so once, and never writes over it. Entries that are neither an integer nor a
  // string are kept as they are and written back. An empty dataDir keeps the values in memory only.
  explicit PrefsStore(std::filesystem::path dataDir);
  ~PrefsStore();  // flushes
  PrefsStore(const PrefsStore&) = delete;
  PrefsStore& operator=(const PrefsStore&) = delete;

  // A value of the other type (or one kept as it was found) gives the default, said once per key.
  int GetInt(std::string_view key, int defaultValue = 0) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
  void SetInt(std::string_view key, int value);
  void SetString(std::string_view key, std::string_view value);
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Writes the file when something changed since the last write and waits for it (and for a
  // write handed to the writer thread before); returns false on a failed write (logged once; the
  // values stay in memory and the next flush tries again), and while something is unsaved because
  // the file must not be written over.
  bool Flush();
  // The same write handed to the writer thread, returning at once: the frame does not wait on the
  // disk. A failed write is logged, and tried again, at the next flush of either kind.
  void FlushInBackground();
  // Waits for the writes handed to the writer thread, and notes how they went as a flush does
  // (tests look at the file after a frame).
  void WaitForBackgroundWrites();
  bool dirty() const { return dirty_; }  // changed since the last write was handed over
  const std::filesystem::path& path() const { return path_; }

 private:
  // An entry of another JSON type, kept as its JSON text so that it is written back unchanged.
  struct KeptJson {
    std::string text;
  };
  using Value = std::variant<int, std::string, KeptJson>;

  void Load();
  void MoveAside(const std::string& reason);
  void WarnWrongType(std::string_view key, const char* wanted) const;
  std::string FileText() const;
  // Takes in how the writes handed over went: a failure is logged once and leaves the values
  // unsaved, so that the next flush writes them again.
  void NoteWriteOutcome(const std::string& error);

  std::filesystem::path path_;
  std::map<std::string, Value, std::less<>> values_;
  bool dirty_ = false;
  bool writeFailed_ = false;  // so a failing disk is reported once, not every frame
  bool keepOffFile_ = false;  // the file on disk could not be read or moved aside: never overwrite it
  mutable std::set<std::string, std::less<>> wrongTypeReported_;
  std::unique_ptr<FileSaver> saver_;  // null when kept in memory only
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
