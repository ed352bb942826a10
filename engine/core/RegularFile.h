// Opening a file below a folder's descriptor for reading so that only a regular file is ever
// read: a final link is not followed, a FIFO is not waited on, and what was opened is looked at
// itself (fstat), so a file swapped after a look cannot be read in its place.
#pragma once

#include <string>

#include "engine/core/FileDescriptor.h"
#include "engine/core/FolderEntries.h"

namespace engine {

struct OpenedFile {
  UniqueFd fd;        // open for reading only when entry.regular
  int error = 0;      // errno when nothing could be opened or looked at
  FolderEntry entry;  // what was opened: a FIFO, device or folder is never regular
};

OpenedFile OpenRegularFile(int folder, const std::string& name);

}  // namespace engine
