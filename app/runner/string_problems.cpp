#include "app/runner/string_problems.h"

#include "engine/error.h"
#include "engine/string_check.h"
#include "game/text_language.h"
#include "items/item_catalogue.h"
#include "services/ad_mediation_sdk.h"

namespace app {

const std::vector<NamedString>& gameNamedStrings() {
  static const std::vector<NamedString> named = [] {
    std::vector<NamedString> all;
    for (const char* id : services::AdMediationSdk::kStringIds) all.push_back({id, "the ad screens"});
    // The pickup dialog names every item it can show.
    for (std::string_view item : items::kItemNames)
      all.push_back({items::itemNameId(item), "the pickup dialog (item \"" + std::string(item) + "\")"});
    return all;
  }();
  return named;
}

std::vector<std::string> stringProblems(engine::Assets& assets, bool wholeGame) {
  std::vector<std::string> problems;
  // Only a language whose table is there is compared: a missing table is the game's English.
  std::string englishFile = assets.root() + "/" + game::stringTablePath(game::kFallbackLanguage) + ".json";
  engine::Strings::Table english;
  std::vector<std::pair<std::string, engine::Strings::Table>> others;
  for (const std::string& language : game::textLanguages()) {
    std::string path = game::stringTablePath(language);
    std::string file = assets.findFile(path, {".json"});
    if (file.empty()) continue;
    try {
      engine::Strings::Table table = engine::Strings::readTable(assets.json(path), file);
      if (language == game::kFallbackLanguage)
        english = std::move(table);
      else
        others.emplace_back(file, std::move(table));
    } catch (const engine::EngineError& e) {
      problems.push_back(e.what());
    }
  }
  for (const auto& [file, table] : others)
    for (std::string& p : engine::compareTables(english, englishFile, table, file)) problems.push_back(std::move(p));

  auto unknown = [&](const std::string& id, const std::string& where) {
    if (!english.contains(id)) problems.push_back(where + ": no string '" + id + "' in " + englishFile);
  };
  if (wholeGame)
    for (const NamedString& named : gameNamedStrings()) unknown(named.id, named.namedBy);
  for (const std::string& path : assets.allJsonPaths()) {
    // The game's own screens; Demo/ is the engine's test board and keeps its literal labels.
    if (path.rfind("Prefabs/", 0) != 0 && path.rfind("Scenes/", 0) != 0) continue;
    const nlohmann::json* doc = nullptr;
    try {
      doc = &assets.json(path);
    } catch (const engine::EngineError&) {
      continue;  // the asset check reports a file that does not parse
    }
    std::string file = assets.findFile(path, {".json"});
    for (const engine::StringUse& use : engine::stringIdsIn(*doc, file)) unknown(use.id, use.where);
    for (std::string& p : engine::literalWordsIn(*doc, file)) problems.push_back(std::move(p));
  }
  return problems;
}

}  // namespace app
