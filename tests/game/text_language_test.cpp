// Which table the game shows: the device language's by the pictures' rule, English for a language
// without a table and for an id a table lacks.
#include "game/text_language.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "tests/game/game_fixture.h"
#include "tests/support/temp_dir.h"

namespace {

// Checks the choice of language at three levels: the mapping from a device code to a table name,
// the tables an engine loads from a temporary asset folder, and the title on the real stage-select
// screen. The middle level writes only the tables a test names, so missing and broken ones can be
// tried without touching the game's assets.
struct LanguageCase {
  const char* device;
  const char* table;
};

class TextLanguage : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(TextLanguage, FollowsThePicturesRule) {
  EXPECT_EQ(game::textLanguageFor(GetParam().device), GetParam().table) << GetParam().device;
}

// Region and encoding after ja are ignored, but for Chinese the script matters: zh_CN gets
// zh-Hans, while zh-Hant and zh_TW go to English instead of the Simplified table.
INSTANTIATE_TEST_SUITE_P(Codes, TextLanguage,
                         ::testing::Values(LanguageCase{"ja", "ja"}, LanguageCase{"ja-JP", "ja"},
                                           LanguageCase{"ja_JP.UTF-8", "ja"}, LanguageCase{"zh-Hans", "zh-Hans"},
                                           LanguageCase{"zh_CN", "zh-Hans"}, LanguageCase{"zh-Hant", "en"},
                                           LanguageCase{"zh_TW", "en"}, LanguageCase{"fr", "en"},
                                           LanguageCase{"en", "en"}, LanguageCase{"", "en"}));

class DeviceLanguageStrings : public ::testing::Test {
 protected:
  // Chooses the strings of an asset folder holding TABLES (language -> JSON) for DEVICE.
  engine::Strings& chosen(const std::map<std::string, std::string>& tables, const std::string& device) {
    for (auto& [language, json] : tables) assets_.write("Text/" + language + ".json", json);
    engine::EngineConfig config;
    config.assetDir = assets_.str();
    engine_ = std::make_unique<engine::Engine>(config);
    engine_->device().setLanguage(device);
    game::useDeviceLanguageStrings(*engine_);
    return engine_->strings();
  }
  // Declared before engine_, so the engine is destroyed first and its asset folder object outlives
  // it.
  testsupport::TempDir assets_;
  std::unique_ptr<engine::Engine> engine_;
};

TEST_F(DeviceLanguageStrings, TheLanguagesTableWithEnglishForWhatItLacks) {
  engine::Strings& s = chosen({{"en", R"({"a.close": "Close", "a.ok": "OK"})"}, {"ja", R"({"a.close": "とじる"})"}},
                              "ja-JP");
  EXPECT_EQ(s.language(), "ja");
  EXPECT_EQ(s.get("a.close"), "とじる");
  EXPECT_EQ(s.get("a.ok"), "OK");
}

TEST_F(DeviceLanguageStrings, ALanguageWithoutATableIsEnglish) {
  engine::Strings& s = chosen({{"en", R"({"a.close": "Close"})"}}, "zh-Hans");
  EXPECT_EQ(s.language(), "en");
  EXPECT_EQ(s.get("a.close"), "Close");
}

TEST_F(DeviceLanguageStrings, ABrokenTableIsAnError) {
  // A number where a string belongs must throw; falling back to English is only for a table or id
  // that is absent.
  EXPECT_THROW(chosen({{"en", R"({"a.close": "Close"})"}, {"ja", R"({"a.close": 1})"}}, "ja"), engine::EngineError);
}

class ScreensInTheirLanguage : public gametest::GameTest {};

TEST_F(ScreensInTheirLanguage, TheStageSelectSpeaksTheDeviceLanguage) {
  for (const char* lang : {"ja", "zh-Hans", "en", "fr"}) {
    SCOPED_TRACE(lang);
    boot({{"OPON", 1}}, lang);
    press("StartScreenDEL");
    engine::GameObject* title = engine().find("stageselectscleen")->findChild("title");
    ASSERT_NE(title, nullptr);
    std::string want = engine().strings().get("select.title");
    EXPECT_EQ(title->get<engine::Text>()->text, want);
    // The check above compares two values from the same table, so it would pass if every language
    // showed English. This one requires ja and zh-Hans to differ from the English title, and fr to
    // match it.
    EXPECT_EQ(want == "Stage select", std::string(lang) == "en" || std::string(lang) == "fr");
  }
}

}  // namespace
