/*
 * Brings a half-played room back by starting it afresh and replaying its recorded input, then
 * checks what came out. resumeSavedRoom loads the recording, starts the room through the play
 * flow, plays the input back and asks brokenRoom for a reason to reject the result. An empty
 * reason means success and hands the recording back to the recorder; any other text sets it aside.
 * Replay mode covers the room's start, the playback and the retreat to the stage select.
 */
#include "game/room_resume.h"

#include <exception>
#include <optional>
#include <string>

#include "engine/engine.h"
#include "game/play_manager.h"
#include "game/stage_catalogue.h"

namespace game {

namespace {

bool isRoomInstance(const std::string& name) {
  auto instanceOf = [](const game::StageInfo& info) {
    std::string path = info.templatePath;
    // "Prefabs/0Stage/stage7" gives "stage7(Clone)". A path without a slash is used whole, because
    // npos + 1 wraps to 0.
    return path.substr(path.rfind('/') + 1) + "(Clone)";
  };
  if (name == instanceOf(game::tutorial())) return true;
  for (const game::StageInfo& info : game::allStages())
    if (name == instanceOf(info)) return true;
  return false;
}

// What no play leaves behind in a room that is still on: "" when the room is sound.
std::string brokenRoom(const PlayManager& pm, int room, int errorsBefore) {
  engine::Engine& engine = pm.engine();
  // Compared with the count from before the start, so errors met earlier in the run do not condemn
  // the room.
  if (engine.errorCount() != errorsBefore) return "its playback met an error";
  if (pm.stageno != room) return "its playback left the room";
  if (!pm.nowstage || pm.nowstage->destroyPending() || !pm.nowstage->activeInHierarchy())
    return "its playback left no room on";
  int stages = 0;
  for (const auto& root : engine.roots()) {
    // A root already marked for destruction is skipped, or a room being replaced would count
    // beside its successor.
    if (root->destroyPending()) continue;
    const std::string& name = root->name();
    if (name == "StageClear(Clone)" || name == "GameOver(Clone)" || name == "GameClear(Clone)")
      return "its playback ended the room";
    stages += isRoomInstance(name);
  }
  if (stages != 1) return "its playback left " + std::to_string(stages) + " rooms on";
  return "";
}

}  // namespace

bool resumeSavedRoom(PlayManager& pm) {
  engine::Engine& engine = pm.engine();
  std::optional<engine::RoomRecording> saved = engine.recorder().load();
  if (!saved) return false;
  // 0 is valid here: it is the tutorial, started by its own call below.
  if (saved->room < 0 || saved->room > game::lastStage()) {
    engine.recorder().setAside("names no room (" + std::to_string(saved->room) + ")");
    return false;
  }
  // Taken before the room starts, so that an error while starting it counts too.
  const int errorsBefore = engine.errorCount();
  std::string broken;
  engine.setReplaying(true);
  try {
    // The room starts as it started then (its Start event, sent then, is not sent again).
    if (saved->room == 0)
      pm.startTutorial();
    else
      pm.startStage(saved->room);
    engine::playBack(engine, *saved);
    broken = brokenRoom(pm, saved->room, errorsBefore);
  } catch (const std::exception& e) {
    broken = std::string("its playback failed: ") + e.what();
  }
  if (!broken.empty()) pm.stageselect();  // back where a title tap leads without a saved room
  engine.setReplaying(false);
  if (!broken.empty()) {
    engine.recorder().setAside(broken);
    return false;
  }
  engine.recorder().resume(*saved);
  engine.trace().write("room resumed " + std::to_string(saved->room) + " " + std::to_string(saved->frames()));
  return true;
}

}  // namespace game
