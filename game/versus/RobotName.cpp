#include "game/versus/RobotName.h"

#include "engine/core/Random.h"

namespace game {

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
    "Yipsver",     "Brouhaha",     "Gardyloo",      "Kookaburra",     "Bamboozled", "Whizbang",    "Poached", 
    "Bobolink",    "Gewgawwen",    "Slurrytpod",
};

std::string RobotName::GetRadomName() {
  return std::string(names[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(names.size())))]);
}

// The table holds many different names, so this ends after a few draws at most.
std::string RobotName::GetRadomName(std::string_view name) {
  std::string picked = GetRadomName();
  while (picked == name) picked = GetRadomName();
  return picked;
}

}  // namespace game
