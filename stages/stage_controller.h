// The common part of every stage controller. A stage's controller sits on the "StageManager" object
// of its template and derives from StageController: it holds its own scene references and flags, its
// handlers, and two readable tables built in its constructor — combinations (A + B -> C) and drop
// rules ({item, tag, condition, action, returns}, tested in order). The base does the rest: finding
// the managers, pickups, the per-frame combine check, outcomes, restores and the overlays. The stage
// table (stage_table.h) registers the class and binds `pos` and the overlay events for it.
//
//   Stage001::Stage001() : StageController(1) {
//     dropRules({{"ohuda", "drop1", always, placeTalisman([this] { anim->play("01anim2"); }), true}});
//   }
//   void Stage001::bind(engine::ClassBinder<Stage001>& b) {
//     b.fields("pen", &Stage001::pen, "kami", &Stage001::kami)
//         .method("Tappen", [](Stage001& s) { s.pickup(s.pen, Removal::Destroy, &s.penok, "pen",
//         Remember::Yes); });
//   }
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/class_registry.h"
#include "engine/component.h"
#include "game/stage_catalogue.h"
#include "items/drop_target.h"

namespace engine {
class SpriteDisplay;
}
namespace game {
class PlayManager;
}
namespace items {
class UIManager;
}

namespace stages {

// Lookups that stay inside one stage instance. Right after a stage change the previous instance is
// still in the scene until the end of the frame, so a lookup of the whole scene could find its objects.
//
// The "StageManager" that OBJ belongs to: OBJ itself or its nearest ancestor of that name.
engine::GameObject& stageManagerOf(engine::GameObject& obj);
// The shown object named NAME in the stage instance that holds OBJ, or null.
engine::GameObject* findInStage(engine::GameObject& obj, std::string_view name);

class StageController : public engine::Component, public items::DropTarget {
 public:
  // Common fields, in declared order.
  items::UIManager* uiManager = nullptr;
  game::PlayManager* playManager = nullptr;
  engine::Vec3 pos{};                         // where overlays are created: the origin
  bool penok = false;                         // the pen is in the bar and not yet combined
  bool kamiok = false;                        // the paper is in the bar and not yet combined
  engine::GameObject* dialogPanel = nullptr;  // the pickup dialog, remembered after a pickup
  engine::GameObject* itemList = nullptr;     // the item bar "Itemlist"

  void start() override;
  void update() override;

  // Called by the drag dispatcher: runs the first drop rule that matches. True: the drop was used
  // (the item leaves the bar); false: no rule matched and the item goes back to its slot.
  bool Swipe(const std::string& dragObj, const std::string& dropObj) override;

  // The drop-target tags that the drop rules name, in table order (a rule for any tag names none).
  std::vector<std::string> dropTargetTags() const;

  // Animation event at the end of the clear animation: the stage-clear overlay.
  virtual void Stageclrar();
  // Animation event at the end of a game-over animation: the game-over overlay.
  virtual void GAMEOVER();

  // The play flow, for the stage and its relays (the play controller itself stays behind the base).
  // Lock / unlock the in-stage controls (hint, menu and arrows; the item bar blocked); the last call
  // wins.
  void lockControls();
  void unlockControls();
  // Records the stage as cleared (progress, clear mark, the next stage's lock).
  void recordClear();
  // Hides the in-stage control group, as an overlay does.
  void hideStageControls();
  // Leaves the stage: for the next stage, or for the stage select.
  void goToNextStage();
  void goToStageSelect();

  // Binds what every stage controller shares: `pos` and, when the stage answers them itself, the
  // overlay events Stageclrar and GAMEOVER (a stage changes them by overriding, not by binding).
  static void bindCommon(engine::ClassBinder<StageController>& b, game::Overlays overlays);

 protected:
  using Action = std::function<void()>;
  using Condition = std::function<bool()>;

  // A set of names for a rule: one name, several ({"iti", "ni"}), or none ({}), which matches any.
  struct Names {
    Names() = default;
    Names(const char* one) : list{one} {}
    Names(std::initializer_list<const char*> many) : list(many.begin(), many.end()) {}
    bool matches(const std::string& name) const;
    std::vector<std::string> list;
  };

  // One row of the drop table. An empty condition always holds; an empty action does nothing.
  struct DropRule {
    Names item;
    Names tag;
    Condition condition;
    Action action;
    bool returns = false;
  };

  // One combination: when *flagA and *flagB are set, the guard holds and the dialog is closed,
  // A and B leave the bar, both flags are cleared, MADE runs, and the dialog opens for RESULT.
  struct Combination {
    std::string a, b, result;
    bool* flagA = nullptr;
    bool* flagB = nullptr;
    Condition guard;
    Action made;
  };

  // How a pickup takes the picked object out of the scene.
  enum class Removal { Destroy, Deactivate, Keep };
  // Whether a pickup looks the open dialog up afterwards (see rememberDialogPanel).
  enum class Remember { No, Yes };

  // The controller of stage STAGE_NUMBER: its analytics name comes from the stage table.
  explicit StageController(int stageNumber);
  // A controller outside the stage table; PROGRESSION_NAME is its analytics name ("" sends none).
  explicit StageController(std::string progressionName);

  // Replaces the drop table (rows in the order they are tested).
  void dropRules(std::vector<DropRule> rules) { dropRules_ = std::move(rules); }
  // Replaces the combinations; the default is pen + paper -> talisman with penok and kamiok.
  void combinations(std::vector<Combination> list) { combinations_ = std::move(list); }
  // The rows of a stage with a fake pen: pen + paper -> talisman, then fake pen + paper -> fake
  // talisman (the real pen wins when both are in the bar); once either is made, *MADE holds and
  // nothing more combines.
  std::vector<Combination> talismanOrFake(bool* nisepenok, bool* made);

  // Wraps a handler of the stage for a table row: run(&Stage001::ohudaPoint).
  template <class T>
  Action run(void (T::*handler)()) {
    return [this, handler] { (static_cast<T*>(this)->*handler)(); };
  }
  // A condition that always holds, for table rows that test nothing.
  static inline const Condition always{};

  // Hook: runs on the first frame, after the managers and the bar have been found.
  virtual void onStageStart() {}
  // Hook: runs every frame after the combine check; the stage's own per-frame work.
  virtual void onFrame() {}
  // Hook: started by ohudaPoint once the clear is recorded; starts the stage's clear animation.
  virtual void startClearOutcome() {}

  // The talisman is placed: lock the controls, record the clear, start the clear animation.
  virtual void ohudaPoint();
  // A drop-rule action that places the talisman: ohudaPoint's lock and record, then START_CLEAR.
  Action placeTalisman(Action startClear);

  // Pickup of ITEM: take OBJ out of the scene as HOW says, set *FLAG (when given), open the pickup
  // dialog for ITEM and, with Remember::Yes, remember the dialog panel.
  void pickup(engine::GameObject* obj, Removal how, bool* flag, const std::string& item,
              Remember remember = Remember::No);
  // Looks the open pickup dialog up by name and keeps it in dialogPanel.
  void rememberDialogPanel();
  // True when the dialog is known and the player has closed it.
  bool dialogClosed() const;
  // Runs every combination whose flags are set, in table order (each opens the dialog, which holds
  // back the ones after it until the player closes it).
  void combineCheck();
  // Combine A + B -> C: takes A and B out of the bar, clears the flags, opens the dialog for C.
  void ItemlistReset(const Combination& c);

  // Start outcome: lock the controls, hide each of HIDE, then show SHOW (an animation object).
  void startOutcome(std::initializer_list<engine::GameObject*> hide, engine::GameObject* show);
  // Restore control: unlock, show the resting layer again and hide the finished animation (if any).
  void restore(engine::GameObject* resting, engine::GameObject* finished = nullptr);
  // Shows or hides each object of the list.
  static void setActive(std::initializer_list<engine::GameObject*> objects, bool active);
  // Looks each display that is still unset up by its object's name in this stage (shown objects only),
  // so a display that appears later is found by a later call.
  void lookUpDisplays(std::initializer_list<std::pair<engine::SpriteDisplay**, const char*>> displays);
  // Shows OBJ the first time only (a container opened for good); SHOWN remembers that it was.
  static void showOnce(bool& shown, engine::GameObject* obj);

  // The overlays. The full ones hide the stage UI, create the overlay, send the stage's progression
  // event and ask for an interstitial; the plain one only hides the UI and creates TEMPLATE.
  void stageClearOverlay();
  void gameOverOverlay();
  void plainOverlay(const std::string& templatePath);

  // The item and tag of the drop being answered (valid inside a drop rule's condition and action).
  const std::string& droppedItem() const { return *droppedItem_; }
  const std::string& droppedTag() const { return *droppedTag_; }
  const std::string& progressionName() const { return progressionName_; }

 private:
  game::PlayManager& play();
  std::string progressionName_;
  std::vector<DropRule> dropRules_;
  std::vector<Combination> combinations_;
  const std::string* droppedItem_ = nullptr;
  const std::string* droppedTag_ = nullptr;
};

}  // namespace stages
