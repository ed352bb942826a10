/*
 * Maps picture names to fixed-length file names and sweeps out files that no kept picture maps to.
 * Forget builds its wanted list through CopyName, so changing the hash would make the existing
 * copies unwanted at the next sweep.
 */
#include "game/home/PictureCache.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/FolderEntries.h"
#include "engine/platform/SafeFile.h"

namespace game {
namespace {

constexpr std::string_view kCopyExtension = ".png";

}  // namespace

std::string PictureCache::CopyName(std::string_view pictureName) {
  // FNV-1a, 64 bits: stable across builds and machines, unlike std::hash.
  std::uint64_t hash = 0xcbf29ce484222325ull;
  for (const char c : pictureName) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 0x100000001b3ull;
  }
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string name(16, '0');
  // Fills from the last digit backwards, low four bits first, so a hash of 0x2f becomes fourteen
  // zeros and then "2f".
  for (int k = 15; k >= 0; --k, hash >>= 4) name[static_cast<size_t>(k)] = kDigits[hash & 15];
  return name + std::string(kCopyExtension);
}

engine::UniqueFd PictureCache::Open(int picturesFolder, int& error) {
  return engine::SafeFile::OpenOwnFolder(picturesFolder, std::string(kFolderName), error);
}

void PictureCache::Forget(int cache, const std::vector<std::string>& keep) {
  std::vector<std::string> wanted;
  wanted.reserve(keep.size());
  for (const std::string& name : keep) wanted.push_back(CopyName(name));
  // The binary search below needs this order. An empty keep leaves nothing wanted, so each regular
  // .png entry goes.
  std::sort(wanted.begin(), wanted.end());
  int error = 0;
  for (const engine::FolderEntry& entry : engine::ListFolder(cache, error)) {
    const bool copy =
        entry.name.ends_with(kCopyExtension) && !std::binary_search(wanted.begin(), wanted.end(), entry.name);
    if (entry.regular && (copy || engine::SafeFile::IsLeftBehind(entry.name))) engine::RemoveRegular(cache, entry.name);
  }
}

}  // namespace game
