// A relay on the animation objects of stage templates: its handlers are animation events that open
// an overlay, lock or unlock the in-stage controls, page the sheets, or hand over from one animation
// object to the next. Each instance is set up for its own clip; unused references stay empty.
#pragma once

#include "engine/class_registry.h"
#include "engine/component.h"

namespace game {

class PlayManager;

class GameEndScript : public engine::Component {
 public:
  // Fields, in declared order.
  PlayManager* playManager = nullptr;  // found by name on the first frame
  engine::Vec3 pos{};                  // where overlays are created: the origin
  engine::GameObject* taku = nullptr;  // the stage's resting layer
  engine::GameObject* natu = nullptr;
  engine::GameObject* hana = nullptr;
  engine::GameObject* anim = nullptr;      // the animation object this relay belongs to
  engine::GameObject* nextanim = nullptr;  // the one that follows it
  engine::GameObject* item1 = nullptr;     // objects the animation reveals
  engine::GameObject* item2 = nullptr;

  void start() override;

  void GAMEOVER();
  void Stageclrar();
  void Stageclraranimskip();
  void mydes();
  void gamenido();
  void kameraidoR();
  void kameraidoL();
  void UION();
  void UIOFF();
  void takuOn();
  void CaraOn();
  void animOFF();
  void UIONanimOFF();
  void animchange();
  void animchange2();
  void nextanimtakuON();
  void nextanimtakuON2();
  void itemON();
  void itemON2();
  void UIitemON();
  void UIitemON2();  // bound as "UIitemON２" (full-width two)

  static void bind(engine::ClassBinder<GameEndScript>& b);

 private:
  // Events can fire in the clip's first frame, before start(): look the hub up on demand.
  PlayManager& pm();
  void overlay(const char* templatePath, bool cleared, bool interstitial);
};

}  // namespace game
