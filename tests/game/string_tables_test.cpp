// The committed string tables beyond what --check-assets compares (ids and placeholders): no string
// is empty, every table is one a device language picks, and Japanese and Chinese are written with
// full-width punctuation.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/strings.h"
#include "game/text_language.h"
#include "tests/game/string_table_files.h"

namespace gametest {
namespace {

namespace fs = std::filesystem;

// True for the code points of kana, CJK ideographs and full-width forms.
bool isWide(char32_t c) {
  return (c >= 0x3000 && c <= 0x30FF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

std::u32string decode(const std::string& s) {
  std::u32string out;
  for (size_t i = 0; i < s.size();) out.push_back(engine::nextCodePoint(s, i));
  return out;
}

// The first half-width mark that follows or precedes a wide character ("ふういん!"), or 0.
char32_t narrowMarkBesideWide(const std::string& text) {
  static const std::u32string kMarks = U"!?,.:;()";
  std::u32string t = decode(text);
  for (size_t i = 0; i < t.size(); ++i) {
    if (kMarks.find(t[i]) == std::u32string::npos) continue;
    if ((i > 0 && isWide(t[i - 1])) || (i + 1 < t.size() && isWide(t[i + 1]))) return t[i];
  }
  return 0;
}

// An empty string passes the id check (--check-assets) but shows the player a blank label.
TEST(StringTables, noStringIsEmpty) {
  for (const std::string& language : game::textLanguages())
    for (const auto& [id, text] : readTable(language)) EXPECT_FALSE(text.empty()) << language << " " << id;
}

TEST(StringTables, everyTableFileIsALanguageTheGameChooses) {
  const auto& languages = game::textLanguages();
  for (const auto& entry : fs::directory_iterator(kTextDir)) {
    if (entry.path().extension() != ".json") continue;
    std::string language = entry.path().stem().string();
    EXPECT_NE(std::find(languages.begin(), languages.end(), language), languages.end())
        << entry.path() << " is a table no device language picks";
  }
}

TEST(StringTables, wideTextUsesFullWidthPunctuation) {
  struct Case {
    std::string text;
    char32_t mark;
  };
  const std::vector<Case> cases{
      {"ふういん！", 0},  {"ふういん!", U'!'}, {"Ver {version}", 0},
      {"17:45になります", 0}, {"数字:1", U':'},   {"按 Do、Mi", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(narrowMarkBesideWide(c.text), c.mark) << c.text;

  for (const std::string& language : {std::string("ja"), std::string("zh-Hans")}) {
    for (const auto& [id, text] : readTable(language)) {
      char32_t mark = narrowMarkBesideWide(text);
      EXPECT_EQ(mark, 0u) << language << " " << id << " has a half-width '" << char(mark) << "': " << text;
    }
  }
}

}  // namespace
}  // namespace gametest
