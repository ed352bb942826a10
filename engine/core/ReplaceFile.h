// Writing a file below a folder's descriptor without ever writing through what is already there:
// a new file is created exclusively (never through a link), and a file's whole content is replaced
// by writing a fresh temporary and renaming it over the name, so a reader sees the old content or
// the new, and a link of that name is itself replaced, its target left alone.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace engine {

// What a write came to: errno (0 when done), the step that failed, and the temporary's name.
struct FileWrite {
  enum class Step { Done, Creating, Writing, Renaming };
  Step failed = Step::Done;
  int error = 0;
  std::string temporary;
  explicit operator bool() const { return error == 0; }
};

// What becomes of a folder that has the name a file is renamed to.
enum class InTheWay {
  Refuse,     // the write fails
  MoveAside,  // it is moved aside (see MoveAside) and the file takes its name
};

// Writes parts, one after the other, as name when nothing has that name (EEXIST then); a file
// that cannot be written whole is removed again.
FileWrite WriteNewFile(int folder, const std::string& name, std::span<const std::string_view> parts);
// Makes name hold parts through a new temporary renamed into place; on failure the temporary is
// removed and name keeps what it held.
FileWrite ReplaceFile(int folder, const std::string& name, std::span<const std::string_view> parts,
                      InTheWay inTheWay = InTheWay::Refuse);

}  // namespace engine
