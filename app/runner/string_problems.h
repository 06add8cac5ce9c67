// What --check-assets finds wrong with the words: a table that cannot be read, an id the English
// table has and another lacks (or the reverse), a label or the game's code naming an id no table
// has, and a label with literal words.
#pragma once

#include <string>
#include <vector>

#include "engine/assets.h"

namespace app {

// A string id that the game's code shows, with who shows it.
struct NamedString {
  std::string id;
  std::string namedBy;
};
// Returns every string id the game's code shows (labels in assets name their own).
const std::vector<NamedString>& gameNamedStrings();

// Returns one line per problem with the words of the asset folder ASSETS; the ids the code shows are
// checked in a WHOLE_GAME folder (one with the main scene) only.
std::vector<std::string> stringProblems(engine::Assets& assets, bool wholeGame);

}  // namespace app
