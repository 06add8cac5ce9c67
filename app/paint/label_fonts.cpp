/*
 * Looks a language up in the asset folder's font list and turns its two entries into paths below
 * the asset root, with the system fonts as starting values.
 */
#include "app/paint/label_fonts.h"

#include "engine/assets.h"
#include "engine/error.h"

namespace app {

LabelFonts labelFontsFor(engine::Assets& assets, const std::string& language) {
  LabelFonts fonts{kSystemRegularFont, kSystemBoldFont};
  if (assets.findFile(kFontListPath, {".json"}).empty()) return fonts;
  const nlohmann::json& list = assets.json(kFontListPath);
  std::string file = std::string(kFontListPath) + ".json";
  if (!list.is_object()) throw engine::EngineError(file + ": expected an object of languages");
  auto entry = list.find(language);
  if (entry == list.end()) return fonts;
  // A listed language must name both weights: a missing or non-string one throws rather than
  // leaving a system font beside a listed one.
  for (auto [weight, out] : {std::pair{"regular", &fonts.regular}, std::pair{"bold", &fonts.bold}}) {
    auto path = entry->find(weight);
    if (!entry->is_object() || path == entry->end() || !path->is_string())
      throw engine::EngineError(file + ": " + language + " needs a \"" + weight + "\" font file");
    *out = assets.root() + "/" + path->get<std::string>();
  }
  return fonts;
}

}  // namespace app
