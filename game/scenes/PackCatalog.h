// The picture packs of the home screen's list: the pack's name (shown on its tile and used as the
// stored key of its unlock flag), how many pictures it holds and its price. The asset generator
// paints the pictures from the same table, so a pack and its files cannot drift apart.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace game {

struct PackInfo {
  std::string_view id;    // folder under packs/
  std::string_view name;  // tile caption and stored key
  int pictures;
  int price;
};

inline constexpr std::array<PackInfo, 6> kPacks{{
    {"sea", "Sea", 16, 50},
    {"night", "Night", 12, 100},
    {"gardens", "Gardens", 20, 150},
    {"cities", "Cities", 16, 200},
    {"mountains", "Mountains", 14, 250},
    {"patterns", "Patterns", 18, 300},
}};

// Resource paths (no extension): picture k counts from 1.
inline std::string PackPicturePath(const PackInfo& pack, int k) {
  return "packs/" + std::string(pack.id) + "/" + std::to_string(k);
}
inline std::string PackCoverPath(const PackInfo& pack) { return "packs/" + std::string(pack.id) + "/cover"; }

}  // namespace game
