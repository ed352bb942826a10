/*
 * Draws display names for robot opponents from a fixed table of 80 entries. One picker takes any
 * entry; the other keeps calling it until the result differs from a given name. The randomness
 * comes from the caller's source, which advances with each draw.
 */
#include "game/versus/RobotName.h"

namespace game {

// The array size is fixed at 80: with fewer initialisers the remaining slots would be empty names
// that can still be drawn.
const std::array<std::string_view, 80> RobotName::names = {
    "Paraglider",  "Atmometer",    "Cessionary",    "Poitrel",      "Binturong",  "Bouillotte",  "FunknetIguana",
    "BtornatFoin", "Magisterium",  "Cortinate",     "Abattoir",     "Polylemma",  "Cytology",    "Pathogenesis",
    "Matutinal",   "Acrimony",     "Foolhardy",     "Abderian",     "Iridescent", "Heterology",  "Pileusle_spy",
    "Surcingle",   "Xenophilia",   "Abattoir",      "witcheroo",    "Decarchy",   "Fruticose",   "Abattoir",
    "Chasmogamy",  "Periscian",    "Luminous",      "Squabygirl",   "Blendure",   "Abattoir",    "Uxorial",
    "Asyndeton",   "Peccaminous",  "Bronchoscope",  "Galactometer", "Luminous",   "Poppysmic",   "Ragamuffin",
    "BeaupCorymb", "Anemone",      "EthylenMeatus", "ChalcogUnau",  "Ranivorous", "Codswallop",  "SophiarAuk",
    "Epiphany",    "SmikiusVerve", "Fisticuffs",    "Evan5Twirl",   "Corkscrew",  "Genteel",     "Blinker",
    "Beanpole",    "Magnificent",  "ThighbonYawp",  "CadentQuack",  "Azureser",   "Blubbering",  "Sully_nexx",
    "Lickspittle", "Jennetkull",   "Aficionado",    "Gaberlunzie",  "Glitchboo",  "Smorgasbord", "Effluvium",
    "Yipsver",     "Brouhaha",     "Gardyloo",      "Kookaburra",   "Bamboozled", "Whizbang",    "Poached",
    "Bobolink",    "Gewgawwen",    "Slurrytpod",
};

std::string RobotName::GetRadomName(RandomSource& random) {
  // The upper bound has to be exclusive here: index 80 would read past the table.
  return std::string(names[static_cast<size_t>(random.Range(0, static_cast<int>(names.size())))]);
}

// The table holds many different names, so this ends after a few draws at most.
std::string RobotName::GetRadomName(std::string_view name, RandomSource& random) {
  // With "Abattoir" as the name to avoid, four of the 80 slots lead to another draw.
  std::string picked = GetRadomName(random);
  while (picked == name) picked = GetRadomName(random);
  return picked;
}

}  // namespace game
