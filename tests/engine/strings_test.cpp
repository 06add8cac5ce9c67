// The string table: the language's words, English for what it lacks, placeholders, reading a table,
// and a label that shows a string by id once its object is first active.
#include "engine/strings.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/error.h"
#include "engine/string_check.h"
#include "engine/ui.h"

namespace {

// Checks the path of a string from its table to the screen: a JSON table is read, an id is looked
// up in the language and then in the fallback, placeholders are filled in, and a label shows the
// result. The later tests cover the checks made on data before a run, which compare two tables and
// search a scene for string ids and for words written straight into labels. Missing ids are never
// fatal in a lookup, while a malformed table throws an EngineError.
engine::Strings japaneseOverEnglish() {
  engine::Strings s;
  // "common.ok" is in the second table alone, so looking it up has to reach the fallback.
  s.use("ja", {{"common.close", "とじる"}, {"hint.title", "ステージ{stage}のヒント"}},
        {{"common.close", "Close"}, {"common.ok", "OK"}, {"hint.title", "Stage {stage} help"}});
  return s;
}

TEST(Strings, TheLanguageFirstThenTheFallbackThenTheIdItself) {
  engine::Strings s = japaneseOverEnglish();
  EXPECT_EQ(s.language(), "ja");
  EXPECT_EQ(s.get("common.close"), "とじる");
  EXPECT_EQ(s.get("common.ok"), "OK");
  EXPECT_TRUE(s.has("common.ok"));
  EXPECT_FALSE(s.has("common.gone"));
  // An id found in neither table comes back as its own text, so has() is the way to tell a missing
  // string.
  EXPECT_EQ(s.get("common.gone"), "common.gone");
}

struct FormatCase {
  const char* text;
  engine::Strings::Args args;
  const char* shown;
};

class StringsFormat : public ::testing::TestWithParam<FormatCase> {};

TEST_P(StringsFormat, FillsTheNamedPlaceholdersAndLeavesTheRestAsWritten) {
  engine::Strings s;
  s.use("en", {{"x.y", GetParam().text}});
  EXPECT_EQ(s.format("x.y", GetParam().args), GetParam().shown);
}

// The last two cases fix how the text is scanned. In "{{stage}}" only the inner pair is a
// placeholder and the outer braces stay. A value that itself looks like a placeholder is not
// filled in again, which could otherwise go on without end.
INSTANTIATE_TEST_SUITE_P(
    Cases, StringsFormat,
    ::testing::Values(FormatCase{"Stage {stage} help", {{"stage", "12"}}, "Stage 12 help"},
                      FormatCase{"ステージ{stage}のヒント", {{"stage", "3"}}, "ステージ3のヒント"},
                      FormatCase{"{a}{b}{a}", {{"a", "1"}, {"b", "2"}}, "121"},
                      FormatCase{"{stage} of {count}", {{"stage", "1"}}, "1 of {count}"},
                      FormatCase{"no place", {{"stage", "1"}}, "no place"},
                      FormatCase{"open {brace", {{"brace", "x"}}, "open {brace"},
                      FormatCase{"{{stage}}", {{"stage", "7"}}, "{7}"},
                      FormatCase{"{stage}", {{"stage", "{stage}"}}, "{stage}"}));

TEST(Strings, PlaceholdersAreTheBracedNames) {
  EXPECT_EQ(engine::Strings::placeholders("Closes in {seconds} s"), std::vector<std::string>{"seconds"});
  // Names come in the order they appear; a brace that is never closed names nothing, and neither
  // does an empty pair.
  EXPECT_EQ(engine::Strings::placeholders("{a} {b} {"), (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(engine::Strings::placeholders("{} none").empty());
}

TEST(Strings, CodePointsOfUtf8) {
  auto all = [](std::string_view text) {
    std::u32string out;
    // The loop has no increment of its own: nextCodePoint moves i past what it read, so it must
    // advance by at least one byte even on broken input.
    for (size_t i = 0; i < text.size();) out += engine::nextCodePoint(text, i);
    return out;
  };
  // Sequences of 1, 2, 3 and 4 bytes: ten bytes give four code points.
  EXPECT_EQ(all("a\xC3\xA9\xE3\x81\x8A\xF0\x9F\x91\xBB"), U"a\u00E9\u304A\U0001F47B");  // a é お 👻
  EXPECT_EQ(all("\xE3\x81"), U"\u00E3\u0081") << "a cut-short sequence is its bytes";
  EXPECT_EQ(all(""), U"");
}

TEST(Strings, ATableIsOneObjectOfStrings) {
  EXPECT_EQ(engine::Strings::readTable(nlohmann::json::parse(R"({"a.b": "c"})"), "t.json").at("a.b"), "c");
  for (const char* bad : {R"(["a.b"])", R"({"a.b": 1})", R"({"a.b": {"c": "d"}})", "\"text\""})
    EXPECT_THROW(engine::Strings::readTable(nlohmann::json::parse(bad), "t.json"), engine::EngineError) << bad;
  try {
    // The first entry is valid, so the message must name the second one, together with the file
    // name passed in.
    engine::Strings::readTable(nlohmann::json::parse(R"({"a.b": "c", "a.c": null})"), "Text/ja.json");
    FAIL();
  } catch (const engine::EngineError& e) {
    EXPECT_STREQ(e.what(), "Text/ja.json: 'a.c' is not a string");
  }
}

TEST(Strings, ALabelShowsItsStringOnceItsObjectIsActiveAndWhenToldAnother) {
  engine::Engine engine(engine::EngineConfig{});
  engine.strings().use("ja", {{"hint.title", "ステージ{stage}のヒント"}, {"common.close", "とじる"}});
  engine::GameObject& panel = engine.createObject("panel");
  // The panel is hidden before the label exists, so textId and args are both set before the label
  // first becomes active.
  panel.setActive(false);
  engine::GameObject& title = engine.createObject("title", &panel);
  auto& text = engine.addComponent<engine::Text>(title);
  text.textId = "hint.title";
  text.args = {{"stage", "4"}};
  EXPECT_EQ(text.text, "");
  panel.setActive(true);
  EXPECT_EQ(text.text, "ステージ4のヒント");
  text.show("common.close");
  EXPECT_EQ(text.text, "とじる");
  // show() drops the arguments of the string shown before, so they can't leak into the next one.
  EXPECT_TRUE(text.args.empty());
  std::vector<std::string> logged;
  engine.device().setLogToStderr(false);
  // The sink is set only now, so the list holds just what the missing string logs: one line with
  // the label's path.
  engine.device().setTraceSink([&](const std::string& line) { logged.push_back(line); });
  text.show("common.gone");
  EXPECT_EQ(text.text, "common.gone");
  EXPECT_EQ(logged, std::vector<std::string>{"log panel/title: no string 'common.gone'"});
}

TEST(StringCheck, ATableIsComparedWithTheOneItIsWrittenFrom) {
  engine::Strings::Table en{{"a.one", "One"}, {"a.stage", "Stage {stage}"}, {"a.two", "Two"}};
  engine::Strings::Table ja{{"a.one", "いち"}, {"a.stage", "ステージ"}, {"a.extra", "よぶん"}};
  // Problems with the first table's ids come first, then the ids that only the second one has.
  // "a.stage" is reported for its lost {stage}, not for its wording.
  EXPECT_EQ(engine::compareTables(en, "en.json", ja, "ja.json"),
            (std::vector<std::string>{"ja.json: 'a.stage' must have the placeholders of \"Stage {stage}\"",
                                      "ja.json: no string 'a.two'", "ja.json: 'a.extra' is not in en.json"}));
  EXPECT_TRUE(engine::compareTables(en, "en.json", en, "en.json").empty());
}

TEST(StringCheck, LabelsOfAScene) {
  auto scene = nlohmann::json::parse(R"({"objects": [{"name": "Canvas", "children": [
      {"name": "title", "components": [{"type": "Text", "textId": "menu.title"}]},
      {"name": "page", "components": [{"type": "Text", "text": "1 / 5"}, {"type": "Image"}]},
      {"name": "eyes", "components": [{"type": "Text", "text": "o  o"}]},
      {"name": "word", "components": [{"type": "Text", "text": "Menu"}]},
      {"name": "kana", "components": [{"type": "Text", "text": "メ"}]}]}]})");
  std::vector<engine::StringUse> ids = engine::stringIdsIn(scene, "Main.json");
  // Stops the test here if the count is wrong, before ids[0] is read.
  ASSERT_EQ(ids.size(), 1u);
  EXPECT_EQ(ids[0].id, "menu.title");
  EXPECT_EQ(ids[0].where, "Main.json: Canvas/title");
  // "1 / 5" and the face "o  o" don't count as words, but a single kana does, so the length of the
  // text alone can't decide it.
  EXPECT_EQ(engine::literalWordsIn(scene, "Main.json"),
            (std::vector<std::string>{
                "Main.json: Canvas/word: the words \"Menu\" need a string id (\"textId\")",
                "Main.json: Canvas/kana: the words \"メ\" need a string id (\"textId\")"}));
}

}  // namespace
