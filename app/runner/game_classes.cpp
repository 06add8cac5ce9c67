// Every component class of the game, registered by the name assets use.
#include "app/runner/game_setup.h"
#include "engine/loader.h"
#include "game/animation_manager.h"
#include "game/front_config.h"
#include "game/front_end.h"
#include "game/game_end_script.h"
#include "game/language_script.h"
#include "game/play_manager.h"
#include "game/result_manager.h"
#include "game/result_overlay.h"
#include "game/result_se_script.h"
#include "game/stage_select_screen.h"
#include "game/text_language.h"
#include "hints/hint_manager.h"
#include "items/drag_script.h"
#include "items/resources_manager.h"
#include "items/ui_manager.h"
#include "services/ad_manager.h"
#include "services/analytics_manager.h"
#include "services/attribution_manager.h"
#include "services/service_config.h"
#include "services/social_sdk_manager.h"
#include "sound/clip_player.h"
#include "sound/game_sounds.h"
#include "sound/mute_setting.h"
#include "sound/sound_events.h"
#include "stages/stage_table.h"

namespace app {

// The string is the key, not the C++ type: a class can be renamed freely, but a changed string no
// longer matches the assets that use it.
void registerGameClasses(engine::Registry& r) {
  r.add<game::PlayManager>("PlayManager");
  r.add<game::StageSelectScreen>("StageSelectScreen");
  r.add<game::FrontEnd>("FrontEnd");
  r.add<game::GameEndScript>("GameEndScript");
  r.add<game::ResultManager>("ResultManager");
  r.add<game::ResultSEscript>("ResultSEscript");
  r.add<game::AnimationManager>("AnimationManager");
  r.add<game::LanguageScript>("LanguageScript");
  r.add<items::UIManager>("UIManager");
  r.add<items::ResourcesManager>("ResourcesManager");
  r.add<items::DragScript>("DragScript");
  r.add<hints::HintManager>("HintManager");
  stages::registerStageClasses(r);
  r.add<services::AdManager>("AdManager");
  r.add<services::AnalyticsManager>("AnalyticsManager");
  r.add<services::AttributionManager>("AttributionManager");
  r.add<services::SocialSdkManager>("SocialSdkManager");
  // This string and the next two differ from their class names and must stay letter for letter as
  // the assets spell them.
  r.add<sound::SoundEvents>("SoundSabManeger");
  r.add<sound::MuteSetting>("SoundManeger");
  r.add<sound::ClipPlayer>("soundScript");
}

// Built on the first call and kept for the whole run, so the reference stays valid. The names
// written out here are kept by hand: a component that finds another object by name needs it added,
// while overlay and stage names follow their own tables.
const std::set<std::string, std::less<>>& gameLookedUpNames() {
  // What components find(); the bar's slots, found under Itemlist; the result overlays' instances.
  static const std::set<std::string, std::less<>> names = [] {
    std::set<std::string, std::less<>> all = {
        "DialogPanel",       "HintManager",     "Itemlist", "PlayManager", "StageManager", "StageMove",
        "UIManager",         "Item1",           "Item2",    "Item3",       "Item4"};
    // The table holds resource paths, but a find goes by object name, so each path is turned into
    // its instance's name first.
    for (const char* overlay : game::kResultOverlays) all.insert(engine::instanceName(overlay));
    for (const char* name : stages::stageLookedUpNames()) all.insert(name);
    return all;
  }();
  return names;
}

// Nothing is merged: a path named by two stage rows appears twice, each entry with its own
// namedBy, so a report on a missing asset can point to every row that needs it.
const std::vector<NamedAsset>& gameNamedAssets() {
  using K = NamedAsset::Kind;
  static const std::vector<NamedAsset> named = [] {
    std::vector<NamedAsset> all;
    // Written out in the game's code: the result overlays, the music and sounds played directly.
    for (const char* path : {kMainScene, game::kFrontConfigPath, services::kServiceConfigPath})
      all.push_back({K::Json, path, "the game's code"});
    for (const char* path : game::kResultOverlays) all.push_back({K::Json, path, "the game's code"});
    for (const char* path : sound::kGameSounds)
      all.push_back({K::Sound, path, "the game's code"});
    // A language added to textLanguages() makes its string table a required asset with no change
    // here.
    for (const std::string& language : game::textLanguages())
      all.push_back({K::Json, game::stringTablePath(language), "the game's languages"});
    // Each path is copied because NamedAsset owns its strings.
    for (std::string_view path : sound::SoundEvents::allPaths())
      all.push_back({K::Sound, std::string(path), "the sound table"});
    // Adds a row's template and, if it has one, its hint. Number 0 marks the tutorial; number 7 is
    // reported as "stage 7 in the stage table".
    auto stage = [&](const game::StageInfo& s) {
      std::string row =
          s.number ? "stage " + std::to_string(s.number) + " in the stage table" : "the tutorial's row";
      all.push_back({K::Json, s.templatePath, row});
      // Tests the first character, so an empty string means no hint; the pointer itself must not
      // be null.
      if (*s.hintPath) all.push_back({K::Json, s.hintPath, row});
    };
    stage(game::tutorial());
    for (const game::StageInfo& s : game::allStages()) stage(s);
    return all;
  }();
  return named;
}

}  // namespace app
