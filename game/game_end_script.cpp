/*
 * Carries out animation events in three ways: by opening a result overlay, by calling PlayManager,
 * or by switching the referenced objects on and off. PlayManager is reached through pm(), which
 * keeps the pointer after the first search, and overlays go through overlay(), which adds the data
 * of the current stage. The handlers use their object references directly, so a clip may only fire
 * those whose references are set on its instance.
 */
#include "game/game_end_script.h"

#include "engine/engine.h"
#include "game/play_manager.h"
#include "game/result_overlay.h"
#include "game/stage_catalogue.h"

namespace game {

// Called only to fill the cached pointer; if an event has already done so, this changes nothing.
void GameEndScript::start() { pm(); }

PlayManager& GameEndScript::pm() {
  if (!playManager) playManager = find("PlayManager").get<PlayManager>();
  return *playManager;
}

// The stage number is read when the event fires, so the progression name belongs to the stage
// being played at that moment.
void GameEndScript::overlay(const char* templatePath, bool cleared, bool interstitial) {
  openResultOverlay(pm(), templatePath, pos, game::stageInfo(pm().stageno).progressionName, cleared,
                    interstitial);
}

void GameEndScript::GAMEOVER() { overlay(kGameOverOverlay, false, true); }

void GameEndScript::Stageclrar() { overlay(kStageClearOverlay, true, true); }

// Opens the same overlay as Stageclrar(), but with the interstitial flag off and the animation
// object hidden first.
void GameEndScript::Stageclraranimskip() {
  anim->setActive(false);
  overlay(kStageClearOverlay, true, false);
}

void GameEndScript::mydes() {
  overlay(kGameClearOverlay, true, false);
  // Last, because anim can be the object that carries this relay.
  destroy(*anim);
}

// Pages as a tap on the right arrow does, so the sheet number and arrows stay in step with the
// clip. This also works while the controls are locked, since the lock only affects the buttons.
void GameEndScript::gamenido() { pm().RightButtonON(); }
void GameEndScript::kameraidoR() { pm().RightButtonON(); }
// Needs an earlier page to the right on the same stage instance: LeftButtonON() reuses the object
// found then.
void GameEndScript::kameraidoL() { pm().LeftButtonON(); }
void GameEndScript::UION() { pm().buttonOn(); }
void GameEndScript::UIOFF() { pm().buttonOff(); }

void GameEndScript::takuOn() {
  pm().buttonOn();
  taku->setActive(true);
}

void GameEndScript::CaraOn() {
  pm().buttonOn();
  for (engine::GameObject* o : {taku, hana, natu}) o->setActive(true);
}

void GameEndScript::animOFF() { anim->setActive(false); }

void GameEndScript::UIONanimOFF() {
  taku->setActive(true);
  pm().buttonOn();
  anim->setActive(false);
}

// Hands over to the next clip and unlocks the controls; animchange2() does the same but leaves the
// lock as it was.
void GameEndScript::animchange() {
  pm().buttonOn();
  anim->setActive(false);
  nextanim->setActive(true);
}

void GameEndScript::animchange2() {
  anim->setActive(false);
  nextanim->setActive(true);
}

// Leaves anim as it is, unlike animchange().
void GameEndScript::nextanimtakuON() {
  pm().buttonOn();
  nextanim->setActive(true);
}

void GameEndScript::nextanimtakuON2() {
  pm().buttonOn();
  nextanim->setActive(true);
  taku->setActive(true);
}

void GameEndScript::itemON() {
  pm().buttonOn();
  anim->setActive(false);
  for (engine::GameObject* o : {item1, item2, taku, nextanim}) o->setActive(true);
}

// Like itemON() without item2, which may therefore stay empty here.
void GameEndScript::itemON2() {
  pm().buttonOn();
  anim->setActive(false);
  for (engine::GameObject* o : {item1, taku, nextanim}) o->setActive(true);
}

// Unlike the itemON pair, leaves both animation objects untouched.
void GameEndScript::UIitemON() {
  pm().buttonOn();
  item1->setActive(true);
  taku->setActive(true);
}

void GameEndScript::UIitemON2() {
  pm().buttonOn();
  for (engine::GameObject* o : {item1, item2, taku}) o->setActive(true);
}

// playManager is not bound because pm() fills it at run time.
void GameEndScript::bind(engine::ClassBinder<GameEndScript>& b) {
  b.field("pos", &GameEndScript::pos)
      .field("taku", &GameEndScript::taku)
      .field("natu", &GameEndScript::natu)
      .field("hana", &GameEndScript::hana)
      .field("anim", &GameEndScript::anim)
      .field("nextanim", &GameEndScript::nextanim)
      .field("item1", &GameEndScript::item1)
      .field("item2", &GameEndScript::item2)
      .method("GAMEOVER", &GameEndScript::GAMEOVER)
      .method("Stageclrar", &GameEndScript::Stageclrar)
      .method("Stageclraranimskip", &GameEndScript::Stageclraranimskip)
      .method("mydes", &GameEndScript::mydes)
      .method("gamenido", &GameEndScript::gamenido)
      .method("kameraidoR", &GameEndScript::kameraidoR)
      .method("kameraidoL", &GameEndScript::kameraidoL)
      .method("UION", &GameEndScript::UION)
      .method("UIOFF", &GameEndScript::UIOFF)
      .method("takuOn", &GameEndScript::takuOn)
      .method("CaraOn", &GameEndScript::CaraOn)
      .method("animOFF", &GameEndScript::animOFF)
      .method("UIONanimOFF", &GameEndScript::UIONanimOFF)
      .method("animchange", &GameEndScript::animchange)
      .method("animchange2", &GameEndScript::animchange2)
      .method("nextanimtakuON", &GameEndScript::nextanimtakuON)
      .method("nextanimtakuON2", &GameEndScript::nextanimtakuON2)
      .method("itemON", &GameEndScript::itemON)
      .method("itemON2", &GameEndScript::itemON2)
      .method("UIitemON", &GameEndScript::UIitemON)
      .method("UIitemON２", &GameEndScript::UIitemON2);
}

}  // namespace game
