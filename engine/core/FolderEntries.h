// The entries of a folder reached through its descriptor, as each entry itself says (a link is a
// link, never its target): listing them, looking one up, removing only a regular file, and moving
// whatever has a name aside to a free one.
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct FolderEntry {
  std::string name;  // empty when there is no such entry
  bool regular = false;
  bool folder = false;
  bool link = false;
  std::uintmax_t bytes = 0;
  std::int64_t modifiedNs = 0;
};

// The entry name as info (from a stat of it) describes it.
FolderEntry EntryOf(const std::string& name, const struct stat& info);

// Every name in folder but "." and ".."; error is errno when the folder cannot be read to its end.
std::vector<std::string> FolderNames(int folder, int& error);
// Every entry in folder, as FolderNames, each looked at.
std::vector<FolderEntry> ListFolder(int folder, int& error);
// The entry name in folder, or one with an empty name when there is none.
FolderEntry LookAt(int folder, const std::string& name);
// Removes name when it is a regular file; a link, folder or anything else stays.
bool RemoveRegular(int folder, const std::string& name);
// Renames name to "name.moved-N" with the first N that is free. errno or 0.
int MoveAside(int folder, const std::string& name);

}  // namespace engine
