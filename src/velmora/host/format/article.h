#pragma once
// "a" or "an" before a word of English text, by its first letter: "a SoundManager", "an
// EnemyManagerUi". Good enough for the type names messages are made of.
#include <string_view>

namespace Velmora {

inline const char* IndefiniteArticle(std::string_view word) {
  return !word.empty() && std::string_view("AEIOUaeiou").find(word[0]) != std::string_view::npos
             ? "an"
             : "a";
}

}  // namespace Velmora
