/*
 * Looks up display strings by id and fills in their named placeholders. A lookup tries the current
 * language's table, then the fallback table, and finally yields the id itself, so a missing string
 * shows up on screen instead of failing. Loading is strict by contrast: a malformed table throws.
 */
#include "engine/strings.h"

#include "engine/error.h"

namespace engine {

char32_t nextCodePoint(std::string_view text, size_t& i) {
  auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  unsigned char lead = byte(i);
  int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
  // A sequence cut off by the end of the text is read as a single byte, which keeps the reads in
  // bounds and still advances I.
  if (i + extra >= text.size()) extra = 0;
  char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) cp = (cp << 6) | (byte(i + k) & 0x3F);
  i += 1 + extra;
  return cp;
}

Strings::Table Strings::readTable(const nlohmann::json& j, const std::string& file) {
  if (!j.is_object()) throw EngineError(file + ": a string table is one object of id -> string");
  Table table;
  for (auto& [id, value] : j.items()) {
    if (!value.is_string()) throw EngineError(file + ": '" + id + "' is not a string");
    table.emplace(id, value.get<std::string>());
  }
  return table;
}

std::vector<std::string> Strings::placeholders(std::string_view text) {
  std::vector<std::string> names;
  for (size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{', open + 1)) {
    size_t close = text.find('}', open + 1);
    if (close == std::string_view::npos) break;
    std::string_view name = text.substr(open + 1, close - open - 1);
    // In "{a{b}" the first brace yields "a{b" and is skipped; the search resumes one character on
    // and finds "b".
    if (!name.empty() && name.find('{') == std::string_view::npos) names.emplace_back(name);
  }
  return names;
}

void Strings::use(std::string language, Table table, Table fallback) {
  language_ = std::move(language);
  table_ = std::move(table);
  fallback_ = std::move(fallback);
}

bool Strings::has(std::string_view id) const { return table_.contains(id) || fallback_.contains(id); }

std::string Strings::get(std::string_view id) const {
  if (auto it = table_.find(id); it != table_.end()) return it->second;
  if (auto it = fallback_.find(id); it != fallback_.end()) return it->second;
  return std::string(id);
}

std::string Strings::format(std::string_view id, const Args& args) const {
  std::string text = get(id);
  if (args.empty()) return text;
  std::string out;
  size_t from = 0;
  for (size_t open = text.find('{'); open != std::string::npos; open = text.find('{', from)) {
    size_t close = text.find('}', open + 1);
    if (close == std::string::npos) break;
    auto arg = args.find(text.substr(open + 1, close - open - 1));
    if (arg == args.end()) {
      // Copies just the brace and searches on from there, so an unknown name stays as written and
      // a placeholder nested after it is still filled: "{x{n}" with n = 5 gives "{x5".
      out.append(text, from, open + 1 - from);
      from = open + 1;
      continue;
    }
    out.append(text, from, open - from);
    out += arg->second;
    // Continues in the original text, so braces inside an inserted value are never expanded.
    from = close + 1;
  }
  out.append(text, from);
  return out;
}

}  // namespace engine
