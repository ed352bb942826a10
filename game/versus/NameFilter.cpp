/*
 * Cuts a name into lower-case words and checks each as it ends, stopping at the first hit.
 */
#include "game/versus/NameFilter.h"

#include <algorithm>
#include <string>

namespace game {
namespace {

// Plain ASCII ranges: the bytes of accented letters count as separators.
bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
char Lower(char c) { return IsUpper(c) ? static_cast<char>(c - 'A' + 'a') : c; }

bool IsAvoided(const std::string& word) {
  const auto matches = [&](std::string_view part) {
    // "drugs" matches "drug" by its length of 4 + 1 and final "s"; "drugstore" does not.
    return word == part || (word.size() == part.size() + 1 && word.back() == 's' && word.starts_with(part));
  };
  return std::any_of(NameFilter::avoided.begin(), NameFilter::avoided.end(), matches);
}

}  // namespace

// Keep the size equal to the number of words: an entry left empty would match the single letter
// "s".
const std::array<std::string_view, 44> NameFilter::avoided = {
    "anal",  "anus", "arse", "ass",  "bastard", "bitch", "bollock", "boob",  "butt",  "coit",  "cock",
    "crap",  "cum",  "damn", "dick", "dildo",   "drug",  "fag",     "fart",  "fuck",  "god",   "hell",
    "horny", "kill", "nazi", "nude", "orgasm",  "penis", "piss",    "poo",   "porn",  "prick", "pussy",
    "rape",  "sex",  "shit", "slut", "tit",     "turd",  "twat",    "twink", "vagin", "wank",  "whore"};

bool NameFilter::HasAvoidedWord(std::string_view name) {
  std::string word;
  // Runs one place past the end, where a space stands in to close the last word.
  for (size_t i = 0; i <= name.size(); ++i) {
    const char c = i < name.size() ? name[i] : ' ';
    const bool letter = IsLower(c) || IsUpper(c);
    const bool newWord = IsUpper(c) && i > 0 && IsLower(name[i - 1]);
    if ((!letter || newWord) && !word.empty()) {
      if (IsAvoided(word)) return true;
      word.clear();
    }
    // Added after the check, so a capital that ended one word begins the next.
    if (letter) word += Lower(c);
  }
  return false;
}

}  // namespace game
