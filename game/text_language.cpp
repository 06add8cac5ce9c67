/*
 * Picks the string tables for the device language and hands them to the engine, with English
 * behind the chosen table. The language choice comes from pictureLanguageFor, so words and
 * pictures cannot disagree.
 */
#include "game/text_language.h"

#include "engine/engine.h"
#include "game/language_script.h"

namespace game {

const std::vector<std::string>& textLanguages() {
  // Built on the first call and kept for the whole run, so the returned reference stays valid.
  static const std::vector<std::string> languages{kFallbackLanguage, "ja", "zh-Hans"};
  return languages;
}

std::string textLanguageFor(const std::string& deviceLanguage) {
  switch (pictureLanguageFor(deviceLanguage)) {
    case PictureLanguage::Japanese: return "ja";
    case PictureLanguage::SimplifiedChinese: return "zh-Hans";
    case PictureLanguage::English: break;
  }
  return kFallbackLanguage;
}

std::string stringTablePath(const std::string& language) { return "Text/" + language; }

namespace {

// The table of LANGUAGE, or an empty one when its file is not there (a parse error still throws).
engine::Strings::Table readTableIfThere(engine::Assets& assets, const std::string& language) {
  std::string path = stringTablePath(language);
  // Only absence is tolerated: a missing file gives an empty table, which the caller treats as no
  // table.
  if (assets.findFile(path, {".json"}).empty()) return {};
  return engine::Strings::readTable(assets.readJson(path), path + ".json");
}

}  // namespace

void useDeviceLanguageStrings(engine::Engine& engine) {
  engine::Strings::Table english = readTableIfThere(engine.assets(), kFallbackLanguage);
  std::string language = textLanguageFor(engine.device().language());
  // When the language is already English, this avoids reading the same table twice.
  if (language != kFallbackLanguage) {
    engine::Strings::Table chosen = readTableIfThere(engine.assets(), language);
    // An empty table counts as missing, so a Japanese device without "Text/ja" runs under "en"
    // rather than "ja".
    if (!chosen.empty()) {
      engine.strings().use(language, std::move(chosen), std::move(english));
      return;
    }
  }
  engine.strings().use(kFallbackLanguage, std::move(english));
}

}  // namespace game
