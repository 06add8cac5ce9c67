// Checks of the words: the string tables against the one every language is written from, and the
// labels of scenes and templates against the tables.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/strings.h"

namespace engine {

// One label's string id and where it is ("assets/Scenes/Main.json: Canvas/menupanel/title").
struct StringUse {
  std::string id;
  std::string where;
};

// Returns every string id the Text components of DOC (a scene or a template read from FILE) use.
std::vector<StringUse> stringIdsIn(const nlohmann::json& doc, const std::string& file);
// Returns one line for each Text of DOC whose literal text holds a word (two letters in a row): words
// belong in the tables, literal text is for digits and signs.
std::vector<std::string> literalWordsIn(const nlohmann::json& doc, const std::string& file);
// Returns one line for each id of REFERENCE (read from REFERENCE_FILE) that TABLE (from FILE) lacks,
// each id of TABLE that REFERENCE does not have, and each string whose placeholders differ.
std::vector<std::string> compareTables(const Strings::Table& reference, const std::string& referenceFile,
                                       const Strings::Table& table, const std::string& file);

}  // namespace engine
