/*
 * Splits a request into words, picks a branch by the first word and the word count, and returns
 * the result as JSON text. The branches that look for something on the stage hand what they found
 * to one helper, which turns it into a position or a page arrow.
 */
#include "app/web/page_probe.h"

#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "app/runner/play_script.h"
#include "app/runner/scene_lookup.h"
#include "items/item_bar.h"

namespace app {

namespace {

// An arrow from pageToward wins over coordinates, so the caller gets one or the other, never both.
nlohmann::json at(engine::Engine& engine, const engine::GameObject& obj, engine::Vec2 worldCentre) {
  if (std::string arrow = pageToward(obj); !arrow.empty()) return {{"page", arrow}};
  engine::Vec2 p = engine.camera().worldToScreen(worldCentre);
  return {{"x", p.x}, {"y", p.y}};
}

// WORDS must not be empty, which probePage checks first. A known word with the wrong count, such
// as "slot" alone, falls through to "unknown request".
nlohmann::json answer(engine::Engine& engine, const std::vector<std::string>& words) {
  const std::string& what = words[0];
  if (what == "button" && (words.size() == 2 || words.size() == 3)) {
    engine::MethodArg arg;
    if (words.size() == 3) arg = handlerArg(words[2]);
    engine::Button* button = findButtonFor(engine, words[1], arg);
    if (!button) return {{"missing", "no active button is bound to " + words[1]}};
    return at(engine, button->object(), button->object().worldRect().center);
  }
  if (what == "slot" && words.size() == 2) {
    engine::GameObject* list = items::ItemBar::findBar(engine);
    // 0 stands for no bar as well as for no slot holding the item, so past the next check list is
    // not null.
    int index = list ? items::ItemBar(*list).slotHolding(words[1]) : 0;
    if (index == 0) return {{"missing", "no bar slot holds " + words[1]}};
    engine::GameObject& slot = items::ItemBar(*list).slot(index);
    return at(engine, slot, slot.worldRect().center);
  }
  if (what == "target" && words.size() == 2) {
    engine::BoxTrigger* target = findTriggerTagged(engine, words[1]);
    if (!target) return {{"missing", "no active trigger area is tagged " + words[1]}};
    return at(engine, target->object(), target->worldRect().center);
  }
  if (what == "pref" && words.size() == 2) return {{"value", engine.prefs().getInt(words[1])}};
  if (what == "frame" && words.size() == 1) return {{"value", engine.frame()}};
  if (what == "errors" && words.size() == 1) return {{"value", engine.errorCount()}};
  if (what == "language" && words.size() == 1) return {{"value", engine.device().language()}};
  if (what == "active" && words.size() == 2) return {{"value", engine.find(words[1]) ? 1 : 0}};
  return {{"missing", "unknown request"}};
}

}  // namespace

std::string probePage(engine::Engine& engine, const std::string& request) {
  std::istringstream in(request);
  std::vector<std::string> words;
  // Any run of blanks separates words, so no argument can contain one.
  for (std::string w; in >> w;) words.push_back(w);
  if (words.empty()) return nlohmann::json{{"missing", "empty request"}}.dump();
  return answer(engine, words).dump();
}

}  // namespace app
