/*
 * Holds one row of constants for each stage and serves them in two ways. registerStageClasses
 * walks the rows to register the controller classes, and the functions in namespace game look a
 * stage up by number or list them all. Stage 0, the tutorial, lives outside the array, so
 * allStages and lastStage leave it out. The rows have static lifetime, so the references, pointers
 * and spans handed out stay valid while the program runs. Rows must stay in number order without
 * gaps, because findStage turns the number into an index.
 */
#include "stages/stage_table.h"

#include <array>
#include <string>

#include "engine/error.h"
#include "stages/stage001.h"
#include "stages/stage002.h"
#include "stages/stage003.h"
#include "stages/stage004.h"
#include "stages/stage005.h"
#include "stages/stage006.h"
#include "stages/stage007.h"
#include "stages/stage008.h"
#include "stages/stage009.h"
#include "stages/stage010.h"
#include "stages/stage011.h"
#include "stages/stage012.h"
#include "stages/stage013.h"
#include "stages/stage014.h"
#include "stages/stage015.h"
#include "stages/stage016.h"
#include "stages/stage016_relay.h"
#include "stages/stage017.h"
#include "stages/stage017_relay.h"
#include "stages/stage018.h"
#include "stages/stage019.h"
#include "stages/stage019_relay.h"
#include "stages/stage020.h"
#include "stages/stage021.h"
#include "stages/stage022.h"
#include "stages/stage023.h"
#include "stages/stage023_relay.h"
#include "stages/stage024.h"
#include "stages/stage025.h"
#include "stages/stage026.h"
#include "stages/stage027.h"
#include "stages/stage028.h"
#include "stages/stage029.h"
#include "stages/stage030.h"
#include "stages/stagememo.h"
#include "stages/tutorial_script.h"

namespace stages {

using game::Overlays;
using game::StageInfo;

namespace {

// Registers the row's controller under its class name, with the fields and handlers every stage
// controller shares bound after the stage's own.
void registerStage(engine::Registry& registry, const char* name, const engine::ClassMaker& maker,
                   Overlays overlays) {
  // The lambda copies overlays, so it does not depend on this call still being active when it
  // runs. The StageController binder works on the same ClassInfo, so the shared members join the
  // entry of the derived class.
  registry.add(name, maker, [overlays](engine::ClassInfo& info) {
    engine::ClassBinder<StageController> binder(info);
    StageController::bindCommon(binder, overlays);
  });
}

// Gives a row the address of T's class maker, so picking the right type needs no switch on the
// stage number. The compiler does not compare it with the name string in the same row, so change
// the two together.
template <class T>
constexpr const engine::ClassMaker* controller = &engine::kClassMaker<T>;

// Short names for the last column. Own makes bindCommon bind Stageclrar and GAMEOVER; None leaves
// them out, as for stage 30, whose own bind adds Stageclrar.
constexpr Overlays Own = Overlays::Own;
constexpr Overlays None = Overlays::None;

// Kept apart from kStages because that array starts at stage 1: a row for 0 at its front would
// shift every index that findStage computes by one.
const StageInfo kTutorial = {
    0,    "Prefabs/0Stage/Tutorialstage", "TutorialScript", "Stage0", "", 1, 0, "tutoON",
    None, controller<TutorialScript>};

// number, template, controller, analytics name, hint panel, sheets, page, stage-select handler, overlays
// clang-format off
const std::array kStages = {
    StageInfo{1, "Prefabs/0Stage/stage1", "Stage001", "Stage1", "Prefabs/HINT/Hint1", 2, 0, "stage1ON", Own, controller<Stage001>},
    StageInfo{2, "Prefabs/0Stage/stage2", "Stage002", "Stage2", "Prefabs/HINT/Hint2", 2, 0, "stage2ON", Own, controller<Stage002>},
    StageInfo{3, "Prefabs/0Stage/stage3", "Stage003", "Stage3", "Prefabs/HINT/Hint3", 1, 0, "stage3ON", Own, controller<Stage003>},
    StageInfo{4, "Prefabs/0Stage/stage4", "Stage004", "Stage4", "Prefabs/HINT/Hint4", 2, 0, "stage4ON", Own, controller<Stage004>},
    StageInfo{5, "Prefabs/0Stage/stage5", "Stage005", "Stage5", "Prefabs/HINT/Hint5", 2, 0, "stage5ON", Own, controller<Stage005>},
    StageInfo{6, "Prefabs/0Stage/stage6", "Stage006", "Stage6", "Prefabs/HINT/Hint6", 3, 0, "stage6ON", Own, controller<Stage006>},
    StageInfo{7, "Prefabs/0Stage/stage7", "Stage007", "Stage7", "Prefabs/HINT/Hint7", 2, 1, "stage7ON", Own, controller<Stage007>},
    StageInfo{8, "Prefabs/0Stage/stage8", "Stage008", "Stage8", "Prefabs/HINT/Hint8", 2, 1, "stage8ON", Own, controller<Stage008>},
    StageInfo{9, "Prefabs/0Stage/stage9", "Stage009", "Stage9", "Prefabs/HINT/Hint9", 2, 1, "stage9ON", Own, controller<Stage009>},
    StageInfo{10, "Prefabs/0Stage/stage10", "Stage010", "Stage10", "Prefabs/HINT/Hint10", 2, 1, "stage10ON", Own, controller<Stage010>},
    StageInfo{11, "Prefabs/0Stage/stage11", "Stage011", "Stage11", "Prefabs/HINT/Hint11", 2, 1, "stage110N", None, controller<Stage011>},
    StageInfo{12, "Prefabs/0Stage/stage12", "Stage012", "Stage12", "Prefabs/HINT/Hint12", 3, 1, "stage12ON", Own, controller<Stage012>},
    StageInfo{13, "Prefabs/0Stage/stage13", "Stage013", "Stage13", "Prefabs/HINT/Hint13", 2, 2, "stage13ON", Own, controller<Stage013>},
    StageInfo{14, "Prefabs/0Stage/stage14", "Stage014", "Stage14", "Prefabs/HINT/Hint14", 2, 2, "stage14ON", None, controller<Stage014>},
    StageInfo{15, "Prefabs/0Stage/stage15", "Stage015", "Stage15", "Prefabs/HINT/Hint15", 3, 2, "stage15ON", Own, controller<Stage015>},
    StageInfo{16, "Prefabs/0Stage/stage16", "Stage016", "Stage16", "Prefabs/HINT/Hint16", 2, 2, "stage16ON", Own, controller<Stage016>},
    StageInfo{17, "Prefabs/0Stage/stage17", "Stage017", "Stage17", "Prefabs/HINT/Hint17", 2, 2, "stage17ON", Own, controller<Stage017>},
    StageInfo{18, "Prefabs/0Stage/stage18", "Stage018", "Stage18", "Prefabs/HINT/Hint18", 3, 2, "stage18ON", None, controller<Stage018>},
    StageInfo{19, "Prefabs/0Stage/stage19", "Stage019", "Stage19", "Prefabs/HINT/Hint19", 2, 3, "stage19ON", None, controller<Stage019>},
    StageInfo{20, "Prefabs/0Stage/stage20", "Stage020", "Stage20", "Prefabs/HINT/Hint20", 2, 3, "stage20ON", None, controller<Stage020>},
    StageInfo{21, "Prefabs/0Stage/stage21", "Stage021", "Stage21", "Prefabs/HINT/Hint21", 2, 3, "stage210N", None, controller<Stage021>},
    StageInfo{22, "Prefabs/0Stage/stage22", "Stage022", "Stage22", "Prefabs/HINT/Hint22", 2, 3, "stage22ON", None, controller<Stage022>},
    StageInfo{23, "Prefabs/0Stage/stage23", "Stage023", "Stage23", "Prefabs/HINT/Hint23", 2, 3, "stage23ON", None, controller<Stage023>},
    StageInfo{24, "Prefabs/0Stage/stage24", "Stage024", "Stage24", "Prefabs/HINT/Hint24", 2, 3, "stage24ON", None, controller<Stage024>},
    StageInfo{25, "Prefabs/0Stage/stage25", "Stage025", "Stage25", "Prefabs/HINT/Hint25", 2, 4, "stage25ON", None, controller<Stage025>},
    StageInfo{26, "Prefabs/0Stage/stage26", "Stage026", "Stage26", "Prefabs/HINT/Hint26", 3, 4, "stage26ON", None, controller<Stage026>},
    StageInfo{27, "Prefabs/0Stage/stage27", "Stage027", "Stage27", "Prefabs/HINT/Hint27", 3, 4, "stage27ON", None, controller<Stage027>},
    StageInfo{28, "Prefabs/0Stage/stage28", "Stage028", "Stage28", "Prefabs/HINT/Hint28", 2, 4, "stage28ON", None, controller<Stage028>},
    StageInfo{29, "Prefabs/0Stage/stage29", "Stage029", "Stage29", "Prefabs/HINT/Hint29", 2, 4, "stage29ON", None, controller<Stage029>},
    StageInfo{30, "Prefabs/0Stage/stage30", "Stage030", "Stage30", "Prefabs/HINT/Hint30", 2, 4, "stage30ON", None, controller<Stage030>},
};
// clang-format on

// Add a name here when a stage's code looks an object up by it.
constexpr std::array kStageLookedUpNames = {"POINT1", "POINT2", "POINT3", "HANA", "NATU", "HAMU"};

}  // namespace

std::span<const char* const> stageLookedUpNames() { return kStageLookedUpNames; }

void registerStageClasses(engine::Registry& registry) {
  registerStage(registry, kTutorial.controller, *kTutorial.controllerClass, kTutorial.overlays);
  // Stagememo has no row, so its name and class are given here. It still gets pos through
  // bindCommon, but not the overlay events.
  registerStage(registry, "Stagememo", engine::kClassMaker<Stagememo>, Overlays::None);
  // A row with a null controllerClass registers nothing but still appears in allStages.
  for (const StageInfo& row : kStages)
    if (row.controllerClass) registerStage(registry, row.controller, *row.controllerClass, row.overlays);
  // The relays skip registerStage, so they get neither pos nor the overlay events from it. The
  // registered names differ in padding and capitals, as in Stage16Anim and Stage019anim, so they
  // have to be copied exactly.
  registry.add<Stage016Relay>("Stage16Anim");
  registry.add<Stage017Relay>("Stage17anim");
  registry.add<Stage019Relay>("Stage019anim");
  registry.add<Stage023Relay>("Stage23anim");
}

}  // namespace stages

// The catalogue game/ reads: the rows above.
namespace game {

const StageInfo& tutorial() { return stages::kTutorial; }

std::span<const StageInfo> allStages() { return stages::kStages; }

// Read from the last row, so it gives 30 now and grows with the table.
int lastStage() { return stages::kStages.back().number; }

const StageInfo* findStage(int n) {
  if (n == 0) return &stages::kTutorial;
  // The bounds keep the index valid: 1 gives element 0, 30 gives element 29, and 31 or -1 gives
  // null.
  if (n < 1 || n > lastStage()) return nullptr;
  return &stages::kStages[n - 1];
}

// For callers that need the stage to exist: 31 throws "there is no stage 31", while 0 returns the
// tutorial. The StageController constructor takes its analytics name from here, so a wrong number
// fails as soon as the controller is built.
const StageInfo& stageInfo(int n) {
  const StageInfo* row = findStage(n);
  if (!row) throw engine::EngineError("there is no stage " + std::to_string(n));
  return *row;
}

}  // namespace game
