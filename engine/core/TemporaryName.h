// Names of the temporaries a file is written under before it is renamed into place: the file's
// name, ".tmp-" and twelve hex digits (four that stand for this run, eight random), so that two
// writers never pick the same one, a name planted in advance is never met, and a clean-up can tell
// a temporary from anything else, and one a killed run left from one this run is still writing.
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
// Whether name is a temporary that another run made (one killed before it had renamed it): this
// run's own may still be being written.
bool IsLeftBehindTemporary(std::string_view name);

}  // namespace engine
