/*
 * Parses usage text line by line and builds roff from it. FromUsage takes the name and synopsis
 * from the leading lines, then walks the option lines, holding each meaning back until the next
 * option or the end shows that it is complete. Words pass through Escaped, while the font changes
 * are put around them afterwards and so stay active. When the error field is set, the other fields
 * may be half filled, so it has to be checked first.
 */
#include "tools/manpage/ManPage.h"

#include <cctype>
#include <sstream>
#include <vector>

namespace manpage {
namespace {

constexpr std::string_view kUsagePrefix = "usage: ";

std::vector<std::string> Lines(std::string_view text) {
  std::vector<std::string> lines;
  std::istringstream in{std::string(text)};
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// One pass over the input, so the backslashes added here are not escaped again.
std::string Escaped(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c == '\\')
      out += "\\\\";
    else if (c == '-')
      out += "\\-";
    else
      out += c;
  }
  return out;
}

// Words of the synopsis that start with "--" are options (bold); the other words are their
// arguments (italic); brackets and bars stay plain.
std::string SynopsisRoff(std::string_view text) {
  std::string out;
  size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c == '[' || c == ']' || c == '|' || c == ' ') {
      out += c;
      ++i;
      continue;
    }
    // The character at i is no separator here, so the word has at least one character and the loop
    // moves on. "[--out FILE]" becomes "[\fB\-\-out\fR \fIFILE\fR]".
    size_t end = i;
    while (end < text.size() && text[end] != ' ' && text[end] != '[' && text[end] != ']' && text[end] != '|') ++end;
    const std::string_view word = text.substr(i, end - i);
    out += (word.starts_with("--") ? "\\fB" : "\\fI") + Escaped(word) + "\\fR";
    i = end;
  }
  return out;
}

// "  --run-for SECONDS  with --headless: ..." splits at the first run of two or more blanks.
bool SplitOptionLine(const std::string& line, std::string& option, std::string& meaning) {
  if (!line.starts_with("  -")) return false;
  // Starts past the indentation, which is itself two blanks. In the example above the gap is at
  // 19, and the option is the 17 characters from 2.
  const size_t gap = line.find("  ", 2);
  if (gap == std::string::npos) return false;
  option = Trimmed(std::string_view(line).substr(2, gap - 2));
  meaning = Trimmed(std::string_view(line).substr(gap));
  return !option.empty() && !meaning.empty();
}

std::string OptionHeadRoff(const std::string& option) {
  const size_t space = option.find(' ');
  if (space == std::string::npos) return "\\fB" + Escaped(option) + "\\fR";
  return "\\fB" + Escaped(option.substr(0, space)) + "\\fR \\fI" + Escaped(option.substr(space + 1)) + "\\fR";
}

}  // namespace

std::string RoffText(std::string_view text) {
  std::string out = Escaped(text);
  // The zero-width \& keeps roff from reading a leading dot or apostrophe as the start of a
  // request.
  if (!out.empty() && (out.front() == '.' || out.front() == '\'')) out.insert(0, "\\&");
  return out;
}

ManPageParts FromUsage(std::string_view usage) {
  ManPageParts parts;
  const std::vector<std::string> lines = Lines(usage);
  if (lines.empty() || !lines.front().starts_with(kUsagePrefix)) {
    parts.error = "the text does not start with \"usage: \"";
    return parts;
  }
  const std::string first = lines.front().substr(kUsagePrefix.size());
  const size_t space = first.find(' ');
  parts.name = first.substr(0, space);
  std::string synopsis = space == std::string::npos ? "" : Trimmed(std::string_view(first).substr(space));
  size_t at = 1;
  // Exactly two blanks and a hyphen end the synopsis; a deeper-indented line, even one starting
  // with an option, still continues it.
  for (; at < lines.size() && !lines[at].starts_with("  -"); ++at) synopsis += " " + Trimmed(lines[at]);
  parts.synopsis = ".B " + RoffText(parts.name) + "\n" + SynopsisRoff(synopsis) + "\n";

  std::string meaning;
  for (; at < lines.size(); ++at) {
    std::string option, text;
    if (SplitOptionLine(lines[at], option, text)) {
      // The previous option's meaning is written only now, since continuation lines could still
      // have extended it.
      if (!meaning.empty()) parts.options += RoffText(meaning) + "\n";
      parts.options += ".TP\n" + OptionHeadRoff(option) + "\n";
      meaning = text;
    } else if (!meaning.empty() && lines[at].starts_with("   ") && !Trimmed(lines[at]).empty()) {
      // Blank lines match no branch, so they neither end a meaning nor count as errors.
      meaning += " " + Trimmed(lines[at]);
    } else if (!Trimmed(lines[at]).empty()) {
      parts.error = "not an option line: \"" + lines[at] + "\"";
      return parts;
    }
  }
  // SplitOptionLine rejects empty meanings, so this is empty only if no option line was accepted.
  if (meaning.empty()) {
    parts.error = "the text has no option lines";
    return parts;
  }
  parts.options += RoffText(meaning) + "\n";
  return parts;
}

}  // namespace manpage
