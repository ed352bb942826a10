// Turns a program's usage text into the parts of its man page: the synopsis and the list of
// options, in roff. The usage text is "usage: NAME SYNOPSIS" (over one or more lines), then one
// line per option, "  --name ARG  meaning", where a deeper-indented line goes on the meaning above.
#pragma once

#include <string>
#include <string_view>

namespace manpage {

struct ManPageParts {
  std::string name;      // the program's name, from "usage: NAME"
  std::string synopsis;  // roff: options bold, their arguments italic
  std::string options;   // roff: a .TP paragraph per option line
  std::string error;     // set when the text is not a usage text of that form
};

ManPageParts FromUsage(std::string_view usage);

// Text made safe for roff: backslashes and hyphens escaped, no line starting with a control character.
std::string RoffText(std::string_view text);

}  // namespace manpage
