/*
 * Collects the string ids and literal words of scene or template JSON, and compares one string
 * table with another. Both document checks go through forEachText, which hands each Text component
 * and its object's path to a callback, so they differ only in what they read from it. The table
 * comparison needs no document. Problems are gathered rather than stopping at the first, and an
 * empty list means none was found.
 */
#include "engine/string_check.h"

#include <algorithm>
#include <functional>

#include "engine/loader.h"

namespace engine {

namespace {

// Calls VISIT with each Text component of DOC and the path of its object ("Canvas/menupanel/title").
// Objects nested deeper than the loader allows are not walked: the asset check reports them, and a
// walk without a bound would end on the stack's end.
void forEachText(const nlohmann::json& doc, const std::function<void(const nlohmann::json&, const std::string&)>& visit) {
  // A std::function, not auto, because the lambda calls itself by name. It captures itself by
  // reference, so it must not outlive this call.
  std::function<void(const nlohmann::json&, const std::string&, int)> node = [&](const nlohmann::json& o,
                                                                                 const std::string& parent,
                                                                                 int depth) {
    if (!o.is_object() || depth > kMaxObjectDepth) return;
    // An unnamed object still takes a place in the path, as in "Canvas/?/title".
    std::string name = o.contains("name") && o["name"].is_string() ? o["name"].get<std::string>() : "?";
    std::string path = parent.empty() ? name : parent + "/" + name;
    if (auto comps = o.find("components"); comps != o.end() && comps->is_array())
      for (const nlohmann::json& c : *comps)
        if (c.is_object() && c.value("type", "") == "Text") visit(c, path);
    if (auto kids = o.find("children"); kids != o.end() && kids->is_array())
      for (const nlohmann::json& kid : *kids) node(kid, path, depth + 1);
  };
  // With an "objects" array each entry is a root; otherwise the document itself is taken as the
  // one root object.
  if (doc.is_object() && doc.contains("objects") && doc["objects"].is_array()) {
    for (const nlohmann::json& root : doc["objects"]) node(root, "", 0);
  } else {
    node(doc, "", 0);
  }
}

bool isLetter(unsigned char c) {
  // A byte of a UTF-8 sequence counts: every script but ASCII's is written with them.
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c >= 0x80;
}

// Sorted because a translation may reorder them: "{stage}/{total}" matches "{total}: {stage}".
std::vector<std::string> sortedPlaceholders(const std::string& text) {
  std::vector<std::string> names = Strings::placeholders(text);
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

std::vector<StringUse> stringIdsIn(const nlohmann::json& doc, const std::string& file) {
  std::vector<StringUse> uses;
  forEachText(doc, [&](const nlohmann::json& text, const std::string& at) {
    if (auto id = text.find("textId"); id != text.end() && id->is_string())
      uses.push_back({id->get<std::string>(), file + ": " + at});
  });
  return uses;
}

std::vector<std::string> literalWordsIn(const nlohmann::json& doc, const std::string& file) {
  std::vector<std::string> problems;
  forEachText(doc, [&](const nlohmann::json& text, const std::string& at) {
    auto literal = text.find("text");
    if (literal == text.end() || !literal->is_string()) return;
    const std::string& s = literal->get_ref<const std::string&>();
    // Adding to i, rather than subtracting from size(), keeps an empty string from wrapping round.
    // "x2" passes and "OK" is reported; one character outside ASCII is already two or more bytes
    // of 0x80 and up, so it is reported by itself.
    for (size_t i = 0; i + 1 < s.size(); ++i)
      if (isLetter(static_cast<unsigned char>(s[i])) && isLetter(static_cast<unsigned char>(s[i + 1]))) {
        problems.push_back(file + ": " + at + ": the words \"" + s +
                           "\" need a string id (\"textId\")");
        // Leaves only the callback: one line per Text, and the walk goes on.
        return;
      }
  });
  return problems;
}

std::vector<std::string> compareTables(const Strings::Table& reference, const std::string& referenceFile,
                                       const Strings::Table& table, const std::string& file) {
  std::vector<std::string> problems;
  for (const auto& [id, english] : reference) {
    auto it = table.find(id);
    if (it == table.end()) {
      problems.push_back(file + ": no string '" + id + "'");
      continue;
    }
    if (sortedPlaceholders(it->second) != sortedPlaceholders(english))
      problems.push_back(file + ": '" + id + "' must have the placeholders of \"" + english + "\"");
  }
  for (const auto& [id, text] : table)
    if (!reference.contains(id)) problems.push_back(file + ": '" + id + "' is not in " + referenceFile);
  return problems;
}

}  // namespace engine
