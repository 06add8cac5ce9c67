// Every label of the game's scenes and templates, in every language, laid out at its box in its
// language's font as the window lays it out: it fits (wrapped or set smaller, never cut), and its font
// has every character it shows. A label whose words the code sets (the pickup dialog's item name) is
// laid out with each of them.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "app/runner/game_setup.h"
#include "app/paint/label_fonts.h"
#include "app/sdl/text_layout.h"
#include "engine/engine.h"
#include "engine/load_context.h"
#include "engine/loader.h"
#include "engine/strings.h"
#include "engine/ui.h"
#include "game/text_language.h"
#include "items/item_catalogue.h"

namespace {

// The text pointer is borrowed from an object tree, so a label is good only as long as the
// fixture's roots_ holds that tree.
struct Label {
  std::string where;  // "Scenes/Main.json: Canvas/menupanel/title"
  const engine::Text* text;
  int boxW, boxH;     // pixels at the reference size
  int pixelSize;
};

class LabelFit : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    engine::EngineConfig config;
    config.assetDir = TALISMAN_ASSET_DIR;
    engine_ = std::make_unique<engine::Engine>(config);
    app::registerGameClasses(engine_->registry());
    // The order matters: the language is set before the strings are chosen, and the fonts further
    // down are picked by the language those strings report, which can differ from the parameter.
    engine_->device().setLanguage(GetParam());
    game::useDeviceLanguageStrings(*engine_);
    for (const std::string& path : engine_->assets().allJsonPaths())
      if (path.rfind("Prefabs/", 0) == 0 || path.rfind("Scenes/", 0) == 0) load(path);
    // The fonts of the table in use: a language without a table is shown in English, as the game does.
    app::LabelFonts files = app::labelFontsFor(engine_->assets(), engine_->strings().language());
    regular_ = TTF_OpenFont(files.regular.c_str(), 30);
    bold_ = TTF_OpenFont(files.bold.c_str(), 30);
    ASSERT_NE(regular_, nullptr) << files.regular << ": " << TTF_GetError();
    ASSERT_NE(bold_, nullptr) << files.bold << ": " << TTF_GetError();
  }
  // GoogleTest runs this even when an assertion in SetUp failed, so either font may still be null.
  // Open fonts have to be closed before TTF_Quit.
  void TearDown() override {
    if (regular_) TTF_CloseFont(regular_);
    if (bold_) TTF_CloseFont(bold_);
    roots_.clear();
    TTF_Quit();
  }

  // A description with "objects" gives one tree for each entry; one with "name" or "children" is
  // itself the root of a single tree. Anything else is skipped without a failure.
  void load(const std::string& path) {
    const nlohmann::json& desc = engine_->assets().json(path);
    if (!desc.is_object()) return;
    std::vector<const nlohmann::json*> trees;
    if (desc.contains("objects")) {
      for (const nlohmann::json& o : desc["objects"]) trees.push_back(&o);
    } else if (desc.contains("name") || desc.contains("children")) {
      trees.push_back(&desc);
    }
    for (const nlohmann::json* tree : trees) {
      engine::LoadContext ctx(*engine_, path + ".json");
      // The tree is stored before it is walked, because collect keeps pointers to the texts inside
      // it.
      roots_.push_back(engine::buildTree(*engine_, *tree, ctx));
      collect(*roots_.back(), path + ".json: " + roots_.back()->name());
    }
  }

  // Walks the whole tree depth first, extending the path by a name at each level, so a failure
  // message can point to the exact object.
  void collect(const engine::GameObject& obj, const std::string& where) {
    if (const engine::Text* text = obj.get<engine::Text>()) {
      engine::Rect rect = obj.worldRect();
      const float ppu = engine::Camera::kReferenceWidth / engine::Camera::kWorldWidth;
      // The box is cut down to whole pixels, so 215.9 becomes 215 and the test never grants room
      // that isn't there. The font size is rounded instead, 29.5 to 30, and takes the scale
      // without its sign, so a mirrored label keeps a positive size.
      labels_.push_back({where, text, static_cast<int>(rect.size.x * ppu), static_cast<int>(rect.size.y * ppu),
                         static_cast<int>(std::lround(text->fontSize * std::abs(obj.worldScale().y)))});
    }
    for (auto& child : obj.children()) collect(*child, where + "/" + child->name());
  }

  // What the label shows in this language, as its first activation would set it.
  std::string shown(const engine::Text& text) const {
    return text.textId.empty() ? text.text : engine_->strings().format(text.textId, text.args);
  }
  static std::string named(const engine::Text& text) {
    return text.textId.empty() ? "the literal \"" + text.text + "\"" : "'" + text.textId + "'";
  }
  // Every (id, words) the label can show: its own, and for the pickup dialog's name label, whose
  // words the code sets, every item's name.
  std::vector<std::pair<std::string, std::string>> shownVariants(const engine::Text& text) const {
    std::vector<std::pair<std::string, std::string>> variants{{named(text), shown(text)}};
    if (text.textId.rfind(kItemNamePrefix, 0) != 0) return variants;
    for (std::string_view item : items::kItemNames) {
      std::string id = items::itemNameId(item);
      variants.push_back({"'" + id + "'", engine_->strings().format(id, {})});
    }
    return variants;
  }
  static constexpr std::string_view kItemNamePrefix = "item.";
  static constexpr char32_t kWordJoiner = U'\u2060';

  // Declared before roots_ so that it is destroyed after it: the objects were built with this
  // engine.
  std::unique_ptr<engine::Engine> engine_;
  std::vector<std::unique_ptr<engine::GameObject>> roots_;
  std::vector<Label> labels_;
  TTF_Font* regular_ = nullptr;
  TTF_Font* bold_ = nullptr;
};

TEST_P(LabelFit, EveryLabelFitsItsBox) {
  ASSERT_GT(labels_.size(), 300u) << "the scene and the templates were read";
  for (const Label& label : labels_) {
    for (const auto& [name, text] : shownVariants(*label.text)) {
      if (text.empty() || label.pixelSize < 1) continue;
      TTF_Font* font = label.text->bold ? bold_ : regular_;
      app::FittedText fitted = app::fitText(font, text, label.pixelSize, label.boxW, label.boxH);
      SDL_Surface* surface = app::renderFitted(font, fitted, app::TextAlign::Center);
      ASSERT_NE(surface, nullptr) << name << ": " << TTF_GetError();
      int drawnW = surface->w;
      SDL_FreeSurface(surface);
      EXPECT_TRUE(fitted.fits && drawnW <= label.boxW)
          << GetParam() << ": " << name << " overflows its " << label.boxW << "x" << label.boxH << " box at "
          << label.where << ": " << fitted.width << "x" << fitted.height << " even at " << fitted.pixelSize
          << " px (asked " << label.pixelSize << ")";
    }
  }
}

TEST_P(LabelFit, TheFontHasEveryCharacterALabelShows) {
  for (const Label& label : labels_) {
    TTF_Font* font = label.text->bold ? bold_ : regular_;
    for (const auto& [name, text] : shownVariants(*label.text))
      for (size_t i = 0; i < text.size();) {
        char32_t c = engine::nextCodePoint(text, i);
        if (c == U'\n' || c == kWordJoiner) continue;  // read by the line breaker, never drawn
        EXPECT_TRUE(TTF_GlyphIsProvided32(font, c))
            << GetParam() << ": " << name << " shows U+" << std::hex << static_cast<uint32_t>(c)
            << ", which its font lacks";
      }
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, LabelFit, ::testing::ValuesIn(game::textLanguages()),
                         [](const auto& info) {
                           std::string name = info.param;
                           // GoogleTest allows no hyphen in a test name, so a code such as "pt-BR"
                           // becomes "ptBR".
                           std::erase(name, '-');
                           return name;
                         });

}  // namespace
