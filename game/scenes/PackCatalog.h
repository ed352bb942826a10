// The picture packs of the home screen's list: the pack's name (shown on its tile and used as the
// stored key of its unlock flag), how many pictures it holds and its price. The asset generator
// paints the pictures from the same table, so a pack and its files cannot drift apart.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "game/app/AppUtil.h"

namespace game {

struct PackInfo {
  std::string_view id;    // folder under packs/
  std::string_view name;  // tile caption and stored key
  int pictures;
  int price;
};

// The prices are kept with the rest of the economy in AppUtil.
inline constexpr std::array<PackInfo, 6> kPacks{{
    {"sea", "Sea", 16, AppUtil::PackPrices[0]},
    {"night", "Night", 12, AppUtil::PackPrices[1]},
    {"gardens", "Gardens", 20, AppUtil::PackPrices[2]},
    {"cities", "Cities", 16, AppUtil::PackPrices[3]},
    {"mountains", "Mountains", 14, AppUtil::PackPrices[4]},
    {"patterns", "Patterns", 18, AppUtil::PackPrices[5]},
}};
static_assert(kPacks.size() == AppUtil::PackPrices.size(), "one price per pack");

// Resource paths (no extension): picture k counts from 1.
inline std::string PackPicturePath(const PackInfo& pack, int k) {
  return "packs/" + std::string(pack.id) + "/" + std::to_string(k);
}
inline std::string PackCoverPath(const PackInfo& pack) { return "packs/" + std::string(pack.id) + "/cover"; }

}  // namespace game
