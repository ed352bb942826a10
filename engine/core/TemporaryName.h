// Names of the temporaries a file is written under before it is renamed into place: the file's
// name, ".tmp-" and twelve random hex digits, so that two writers never pick the same one, a name
// planted in advance is never met, and a clean-up can tell a temporary from anything else.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// What every temporary of fileName starts with.
std::string TemporaryPrefix(std::string_view fileName);
// A fresh temporary name for fileName.
std::string TemporaryName(std::string_view fileName);
// Whether name has the form of some file's temporary.
bool IsTemporaryName(std::string_view name);

}  // namespace engine
