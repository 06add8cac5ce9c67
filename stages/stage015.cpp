#include "stages/stage015.h"

namespace stages {

Stage015::Stage015() : StageController(15) {
  dropRules({
      {"ohuda", "drop2", always, placeTalisman([this] {
         startOutcome({taku, anim4}, anim5);
       }),
       true},
      {"danberu2", "drop1", always, run(&Stage015::Dropdanberu), true},
  });
  // Both dumbbells are the item "danberu1": taking "danberu1" out of the bar empties both slots, and
  // the second dumbbell's flag waits as the row's guard.
  combinations({
      {"pen", "kami", "ohuda", &penok, &kamiok, {}, {}},
      {"danberu1", "moppu", "danberu2", &danberu1, &moppu, [this] { return danberu2; },
       [this] { danberu2 = false; }},
  });
}

// Until the barbell holds the lid, the pen is the chest's only bolt.
void Stage015::Tappen() {
  if (!danberuSET) {
    startOutcome({taku, anim1}, anim2);
    return;
  }
  pickup(pen, Removal::Destroy, &penok, "pen", Remember::Yes);
}

void Stage015::Dropdanberu() {
  danberuSET = true;
  startOutcome({taku, anim1}, anim4);
}

void Stage015::bind(engine::ClassBinder<Stage015>& b) {
  using S = Stage015;
  b.fields("pen", &S::pen, "kami", &S::kami, "Moppu", &S::Moppu, "Danberu1", &S::Danberu1, "Danberu2",
           &S::Danberu2, "lokkaopen", &S::lokkaopen, "kodanaopen", &S::kodanaopen, "taku", &S::taku, "anim1",
           &S::anim1, "anim4", &S::anim4, "anim2", &S::anim2, "anim3", &S::anim3, "anim5", &S::anim5)
      .method("Tappen", &S::Tappen)
      .method("Tapkami", [](S& s) { s.pickup(s.kami, Removal::Destroy, &s.kamiok, "kami", Remember::Yes); })
      .method("TapMoppu", [](S& s) { s.pickup(s.Moppu, Removal::Destroy, &s.moppu, "moppu", Remember::Yes); })
      .method("TapDanberu1",
              [](S& s) { s.pickup(s.Danberu1, Removal::Destroy, &s.danberu1, "danberu1", Remember::Yes); })
      .method("TapDanberu2",
              [](S& s) { s.pickup(s.Danberu2, Removal::Destroy, &s.danberu2, "danberu1", Remember::Yes); })
      .method("TAPlokka", [](S& s) { s.lokkaopen->setActive(true); })
      .method("TAPkodana", [](S& s) { s.kodanaopen->setActive(false); })
      .method("TAPGameover1", [](S& s) {
        s.startOutcome({s.taku, s.anim1}, s.anim3);
      });
}

}  // namespace stages
