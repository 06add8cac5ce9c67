// The words' contract between the pickup dialog and the help: every item the dialog can show has a
// name in every table, and the hints and answers call an item by that name, never by a word the
// pictures do not bear out ("pen" for the brush). Japanese keeps to one kanji level throughout.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "engine/strings.h"
#include "game/text_language.h"
#include "items/item_catalogue.h"
#include "tests/game/string_table_files.h"

namespace gametest {
namespace {

TEST(WordsContract, everyItemHasANameInEveryTable) {
  for (const std::string& language : game::textLanguages()) {
    engine::Strings::Table table = readTable(language);
    for (std::string_view item : items::kItemNames) {
      auto name = table.find(items::itemNameId(item));
      EXPECT_TRUE(name != table.end() && !name->second.empty()) << language << " has no name for " << item;
    }
  }
}

// The words as read: the word joiners (U+2060) that keep a Chinese word on one line are not drawn.
std::string withoutJoiners(std::string text) {
  static const std::string kJoiner = "\u2060";
  for (size_t at; (at = text.find(kJoiner)) != std::string::npos;) text.erase(at, kJoiner.size());
  return text;
}

bool isHelp(const std::string& id) { return id.rfind("hint.", 0) == 0 || id.rfind("answer.", 0) == 0; }

// A word the help must not use for an item, with the item it would stand for. The item's name in that
// language is checked too, so that this table and the tables' names cannot drift apart.
struct OtherWord {
  std::string language;
  std::string item;
  std::string name;   // the item's name in that table
  std::string other;  // a pattern (ECMAScript, case-insensitive) of the word it must not be called
};

const std::vector<OtherWord> kOtherWords = {
    {"en", "pen", "Brush", R"(\bpens?\b)"},
    {"en", "moppu", "Mop", R"(duster)"},
    {"en", "tataki", "Drumstick", R"(\bbeater)"},
    {"en", "bou", "Branch", R"(leafy stick)"},
    {"en", "sen", "Ink stroke", R"(loose stroke)"},
    {"en", "gabyotori", "Pin puller", R"(remover)"},
    {"en", "gomi1", "Paper ball", R"(crumpled)"},
    {"ja", "pen", "ふで", "ペン|筆"},
    {"ja", "patinko", "ゴムでっぽう", "パチンコ"},
    {"ja", "kami", "かみ", "紙"},
    {"ja", "ohuda", "おふだ", "お札"},
    {"ja", "moppu", "モップ", "はたき"},
    {"zh-Hans", "ohuda", "灵符", "符纸|护身符"},
    {"zh-Hans", "pen", "毛笔", "钢笔"},
    {"zh-Hans", "moppu", "拖把", "掸子"},
};

TEST(WordsContract, helpCallsItemsByTheirNames) {
  // The pattern rule itself, on made-up sentences.
  std::regex pen(kOtherWords[0].other, std::regex::icase);
  EXPECT_TRUE(std::regex_search("Take the pen.", pen));
  EXPECT_TRUE(std::regex_search("Pens and paper", pen));
  EXPECT_FALSE(std::regex_search("Open the lid; a penguin", pen));

  for (const OtherWord& w : kOtherWords) {
    engine::Strings::Table table = readTable(w.language);
    EXPECT_EQ(table[items::itemNameId(w.item)], w.name) << w.language << ": the name of " << w.item;
    std::regex other(w.other, std::regex::icase);
    for (const auto& [id, text] : table) {
      if (!isHelp(id)) continue;
      EXPECT_FALSE(std::regex_search(withoutJoiners(text), other))
          << w.language << " " << id << " calls the " << w.name << " \"" << w.other << "\": " << text;
    }
  }
}

// Japanese is written for children: the kanji of the first school year, everything else in kana.
const std::u32string kFirstYearKanji =
    U"一右雨円王音下火花貝学気九休玉金空月犬見五口校左三山子四糸字耳七車手十出女小上森人水正生青夕石赤千"
    U"川先早草足村大男竹中虫町天田土二日入年白八百文木本名目立力林六";

TEST(WordsContract, japaneseUsesOnlyFirstYearKanji) {
  for (const auto& [id, text] : readTable("ja")) {
    for (size_t i = 0; i < text.size();) {
      char32_t c = engine::nextCodePoint(text, i);
      bool kanji = (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF);
      if (kanji && kFirstYearKanji.find(c) == std::u32string::npos) {
        ADD_FAILURE() << "ja " << id << ": \"" << text << "\" writes a kanji beyond the first year";
        break;
      }
    }
  }
}

}  // namespace
}  // namespace gametest
