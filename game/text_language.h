// The string table for the device language, by the rule the pictures follow (Japanese, Simplified
// Chinese, English for every other language), and English wherever a language has no table or lacks
// an id.
#pragma once

#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace game {

// The language whose table fills what another table lacks.
inline constexpr const char* kFallbackLanguage = "en";

// Returns every language the game has words for, the fallback first: "en", "ja", "zh-Hans".
const std::vector<std::string>& textLanguages();
// Returns the table language for a device language code ("ja-JP" -> "ja", "fr" -> "en").
std::string textLanguageFor(const std::string& deviceLanguage);
// Returns the resource path of LANGUAGE's table ("Text/ja").
std::string stringTablePath(const std::string& language);
// Gives ENGINE the strings of its device language; a table that is not there is English, and an
// asset folder without any table leaves ids shown as they are.
void useDeviceLanguageStrings(engine::Engine& engine);

}  // namespace game
