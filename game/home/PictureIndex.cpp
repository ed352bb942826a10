/*
 * Converts the remembered picture entries to text and back, and stores that text in the cache
 * folder. A line holds four numbers, each ended by one space, and then the escaped name, which
 * comes last so that it may contain spaces itself. Write and Read must agree on this order;
 * changing it calls for a new first line, so that older files are ignored instead of misread.
 */
#include "game/home/PictureIndex.h"

#include <charconv>
#include <span>

#include "engine/platform/SafeFile.h"

namespace game {
namespace {

constexpr std::string_view kFirstLine = "quilvane pictures 1";
constexpr std::uintmax_t kLargestIndex = 64u << 20;
// Read drops lines with a problem number above this, so a value added after Stopped must be named
// here.
constexpr int kLastProblem = static_cast<int>(PictureFile::Problem::Stopped);

// A name may hold any byte but '/' and NUL: the line's own separators are escaped.
std::string Escaped(std::string_view name) {
  std::string out;
  for (const char c : name) {
    // The percent sign is escaped too, so a name that really contains "%0A" is written as "%250A"
    // and comes back unchanged.
    if (c == '%')
      out += "%25";
    else if (c == '\n')
      out += "%0A";
    else if (c == '\r')
      out += "%0D";
    else
      out += c;
  }
  return out;
}

bool Unescaped(std::string_view text, std::string& name) {
  name.clear();
  for (size_t k = 0; k < text.size(); ++k) {
    if (text[k] != '%') {
      name += text[k];
      continue;
    }
    // A '%' at the very end gives an empty code, which is rejected like an unknown one.
    const std::string_view code = text.substr(k + 1, 2);
    if (code == "25")
      name += '%';
    else if (code == "0A")
      name += '\n';
    else if (code == "0D")
      name += '\r';
    else
      return false;
    // Skips the two code characters; the loop's own step passes the '%'.
    k += 2;
  }
  return !name.empty();
}

template <class Number>
bool NextNumber(std::string_view& line, Number& value) {
  const auto [end, ec] = std::from_chars(line.data(), line.data() + line.size(), value);
  // Exactly one space is taken after the number, which keeps a name's own leading spaces: "12 7 0
  // 1 a.png" yields 12 and leaves "7 0 1 a.png". On failure the line stays as it was.
  if (ec != std::errc() || end == line.data() + line.size() || *end != ' ') return false;
  line.remove_prefix(static_cast<size_t>(end - line.data()) + 1);
  return true;
}

}  // namespace

std::string PictureIndex::Write(const Entries& entries) {
  std::string text = std::string(kFirstLine) + "\n";
  for (const auto& [name, entry] : entries)
    text += std::to_string(entry.bytes) + " " + std::to_string(entry.modifiedNs) + " " +
            std::to_string(static_cast<int>(entry.problem)) + " " + (entry.hardToTell ? "1" : "0") + " " +
            Escaped(name) + "\n";
  return text;
}

PictureIndex::Entries PictureIndex::Read(std::string_view text) {
  Entries entries;
  const size_t firstEnd = text.find('\n');
  if (firstEnd == std::string_view::npos || text.substr(0, firstEnd) != kFirstLine) return entries;
  text.remove_prefix(firstEnd + 1);
  while (!text.empty()) {
    const size_t end = text.find('\n');
    if (end == std::string_view::npos) break;  // a last line cut short
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end + 1);
    Entry entry;
    int problem = 0, hardToTell = 0;
    std::string name;
    if (!NextNumber(line, entry.bytes) || !NextNumber(line, entry.modifiedNs) || !NextNumber(line, problem) ||
        !NextNumber(line, hardToTell) || problem < 0 || problem > kLastProblem || !Unescaped(line, name))
      continue;
    entry.problem = static_cast<PictureFile::Problem>(problem);
    entry.hardToTell = hardToTell != 0;
    // When a name appears twice, the later line wins.
    entries[name] = entry;
  }
  return entries;
}

PictureIndex::Entries PictureIndex::Load(int cache) {
  const engine::SafeFile::Contents contents = engine::SafeFile::Read(cache, std::string(kFileName), kLargestIndex);
  // A failed read gives the same empty result as a first start.
  if (contents.error != 0 || !contents.regular) return {};
  return Read({reinterpret_cast<const char*>(contents.data.data()), contents.data.size()});
}

int PictureIndex::Save(int cache, const Entries& entries) {
  const std::string text = Write(entries);
  return engine::SafeFile::Replace(cache, std::string(kFileName),
                                   std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

}  // namespace game
