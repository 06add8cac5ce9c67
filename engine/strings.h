// The words on screen by string id ("common.close"), in one language, with a fallback table for ids
// the chosen one lacks. A table is a flat JSON object of id -> UTF-8 string; "{name}" in a string is
// a placeholder that format() fills.
#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Returns the code point of UTF-8 TEXT that starts at I and moves I past it; a malformed or cut-short
// sequence reads as its lead byte alone.
char32_t nextCodePoint(std::string_view text, size_t& i);

class Strings {
 public:
  using Table = std::map<std::string, std::string, std::less<>>;
  using Args = std::map<std::string, std::string>;

  // Reads a table; an EngineError names FILE and the first entry that is not a string.
  static Table readTable(const nlohmann::json& j, const std::string& file);
  // Returns the names of the placeholders in TEXT, in order ("{stage}" gives "stage").
  static std::vector<std::string> placeholders(std::string_view text);

  // Shows the words of TABLE, in LANGUAGE ("ja"); ids it lacks come from FALLBACK.
  void use(std::string language, Table table, Table fallback = {});
  // The language of the table in use ("" before use()).
  const std::string& language() const { return language_; }
  // True when the table in use or the fallback has ID.
  bool has(std::string_view id) const;
  // Returns the string of ID, else the fallback's, else ID itself (so a missing id shows, not a blank).
  std::string get(std::string_view id) const;
  // Returns get(ID) with each "{name}" that ARGS names replaced by its value; others stay as written.
  std::string format(std::string_view id, const Args& args = {}) const;

 private:
  std::string language_;
  Table table_;
  Table fallback_;
};

}  // namespace engine
