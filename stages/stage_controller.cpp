/*
 * Drives a stage from two tables, the drop rules and the combinations, which the derived class can
 * fill in its constructor. A drop enters through Swipe, which runs the first fitting rule, while
 * update checks the combinations each frame and then calls the stage's onFrame. Pickups set flags
 * and open a dialog; a combination fires once both its flags are set and the dialog has closed, so
 * some pickup must have remembered dialogPanel first. Outcomes and restores lock and unlock the
 * controls through the play manager, which is found in start or on demand by play.
 */
#include "stages/stage_controller.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/sprite_display.h"
#include "game/play_manager.h"
#include "game/result_overlay.h"
#include "items/item_bar.h"
#include "items/ui_manager.h"

namespace stages {

engine::GameObject& stageManagerOf(engine::GameObject& obj) {
  for (engine::GameObject* o = &obj; o; o = o->parent())
    if (o->name() == "StageManager") return *o;
  throw engine::EngineError(obj.path() + " is not inside a StageManager");
}

namespace {

// Searches depth first in child order. A hidden object ends the search of its whole branch, since
// nothing below it is shown.
engine::GameObject* findShown(engine::GameObject& o, std::string_view name) {
  if (!o.activeInHierarchy()) return nullptr;
  if (o.name() == name) return &o;
  for (const auto& child : o.children())
    if (engine::GameObject* found = findShown(*child, name)) return found;
  return nullptr;
}

}  // namespace

engine::GameObject* findInStage(engine::GameObject& obj, std::string_view name) {
  engine::GameObject* root = &obj;
  while (root->parent()) root = root->parent();
  return findShown(*root, name);
}

// The rows keep raw pointers, so nisepenok and made must live as long as the table. With both pens
// and the paper in the bar, the first row sets *made, and the guard then stops the second row in
// the same pass.
std::vector<StageController::Combination> StageController::talismanOrFake(bool* nisepenok, bool* made) {
  auto nothingMadeYet = [made] { return !*made; };
  auto madeOne = [made] { *made = true; };
  return {
      {"pen", "kami", "ohuda", &penok, &kamiok, nothingMadeYet, madeOne},
      {"nisepen", "kami", "niseohuda", nisepenok, &kamiok, nothingMadeYet, madeOne},
  };
}

bool StageController::Names::matches(const std::string& name) const {
  return list.empty() || std::find(list.begin(), list.end(), name) != list.end();
}

// The table lookup throws for a number it does not hold; 28 gives the name "Stage28".
StageController::StageController(int stageNumber)
    : StageController(std::string(game::stageInfo(stageNumber).progressionName)) {}

StageController::StageController(std::string progressionName) : progressionName_(std::move(progressionName)) {
  wantUpdates();
  combinations_ = {{"pen", "kami", "ohuda", &penok, &kamiok, {}, {}}};
}

void StageController::bindCommon(engine::ClassBinder<StageController>& b, game::Overlays overlays) {
  b.field("pos", &StageController::pos);
  if (overlays == game::Overlays::Own)
    b.method("Stageclrar", &StageController::Stageclrar).method("GAMEOVER", &StageController::GAMEOVER);
}

void StageController::start() {
  uiManager = find("UIManager").get<items::UIManager>();
  playManager = find("PlayManager").get<game::PlayManager>();
  itemList = &find("Itemlist");
  onStageStart();
}

void StageController::update() {
  combineCheck();
  onFrame();
}

bool StageController::Swipe(const std::string& dragObj, const std::string& dropObj) {
  for (const DropRule& rule : dropRules_) {
    if (!rule.item.matches(dragObj) || !rule.tag.matches(dropObj)) continue;
    // Stored before the condition runs, because it may read droppedItem() and droppedTag(). Both
    // point at the caller's strings, so they must not be read after Swipe returns.
    droppedItem_ = &dragObj;
    droppedTag_ = &dropObj;
    // A failed condition moves on to the next row instead of ending the search, so a later row can
    // serve as the fallback.
    if (rule.condition && !rule.condition()) continue;
    if (rule.action) rule.action();
    return rule.returns;
  }
  return false;
}

std::vector<std::string> StageController::dropTargetTags() const {
  std::vector<std::string> tags;
  for (const DropRule& rule : dropRules_)
    for (const std::string& tag : rule.tag.list)
      if (std::find(tags.begin(), tags.end(), tag) == tags.end()) tags.push_back(tag);
  return tags;
}

void StageController::Stageclrar() { stageClearOverlay(); }

void StageController::GAMEOVER() { gameOverOverlay(); }

void StageController::ohudaPoint() {
  placeTalisman([this] { startClearOutcome(); })();
}

// Only builds the action; nothing is locked or recorded until it is called. A table row keeps it
// for a later drop, while ohudaPoint builds one and calls it at once.
StageController::Action StageController::placeTalisman(Action startClear) {
  return [this, startClear = std::move(startClear)] {
    lockControls();
    recordClear();
    startClear();
  };
}

void StageController::pickup(engine::GameObject* obj, Removal how, bool* flag, const std::string& item,
                             Remember remember) {
  if (how == Removal::Destroy) destroy(*obj);
  if (how == Removal::Deactivate) obj->setActive(false);
  if (flag) *flag = true;
  uiManager->OpenDialog(item);
  if (remember == Remember::Yes) rememberDialogPanel();
}

void StageController::rememberDialogPanel() { dialogPanel = &find("DialogPanel"); }

// A null panel means that no pickup has remembered it yet, which counts as not closed and holds
// every combination back.
bool StageController::dialogClosed() const { return dialogPanel && !dialogPanel->activeInHierarchy(); }

void StageController::combineCheck() {
  for (const Combination& c : combinations_)
    if (*c.flagA && *c.flagB && (!c.guard || c.guard()) && dialogClosed()) ItemlistReset(c);
}

void StageController::ItemlistReset(const Combination& c) {
  // Taking the items out and clearing the flags belong together: with the flags still set, the row
  // could fire again once the new dialog closed.
  items::ItemBar(*itemList).takeOut(c.a, c.b);
  *c.flagA = false;
  *c.flagB = false;
  if (c.made) c.made();
  uiManager->OpenDialog(c.result);
}

void StageController::startOutcome(std::initializer_list<engine::GameObject*> hide,
                                   engine::GameObject* show) {
  lockControls();
  setActive(hide, false);
  show->setActive(true);
}

void StageController::restore(engine::GameObject* resting, engine::GameObject* finished) {
  unlockControls();
  resting->setActive(true);
  if (finished) finished->setActive(false);
}

void StageController::setActive(std::initializer_list<engine::GameObject*> objects, bool active) {
  for (engine::GameObject* o : objects) o->setActive(active);
}

void StageController::lookUpDisplays(
    std::initializer_list<std::pair<engine::SpriteDisplay**, const char*>> displays) {
  for (auto [display, name] : displays)
    if (!*display)
      if (engine::GameObject* o = findInStage(object(), name)) *display = o->get<engine::SpriteDisplay>();
}

void StageController::showOnce(bool& shown, engine::GameObject* obj) {
  if (shown) return;
  shown = true;
  obj->setActive(true);
}

// A relay's event can come before the controller's first frame: the play controller is looked up
// on demand.
game::PlayManager& StageController::play() {
  if (!playManager) playManager = find("PlayManager").get<game::PlayManager>();
  return *playManager;
}

void StageController::lockControls() { play().buttonOff(); }
void StageController::unlockControls() { play().buttonOn(); }
void StageController::recordClear() { play().ClearEvent(); }
void StageController::hideStageControls() { play().StageUIButtonOFF(); }
void StageController::goToNextStage() { play().nextstage(); }
void StageController::goToStageSelect() { play().stageselect(); }

void StageController::plainOverlay(const std::string& templatePath) {
  // Uses playManager directly rather than play(), so start or an earlier play() must have set it.
  game::openOverlay(*playManager, templatePath, pos);
}

void StageController::stageClearOverlay() {
  game::openResultOverlay(*playManager, game::kStageClearOverlay, pos, progressionName_, true, true);
}

void StageController::gameOverOverlay() {
  game::openResultOverlay(*playManager, game::kGameOverOverlay, pos, progressionName_, false, true);
}

}  // namespace stages
