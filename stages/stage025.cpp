/*
 * Keeps track of which thing stands on which of six spots and starts the drawer scene once three
 * are right. A drop sets a mark, a sprite and, on the thing's own spot, a flag in sacces; TAPpoint
 * undoes these and hands the thing back to the bar. onFrame polls the flags, so marks, flags and
 * sprites have to change together.
 */
#include "stages/stage025.h"

#include "engine/sprite_display.h"

namespace stages {

namespace {

// Reads only the last character, so it suits tags that end in a single digit.
int spotOf(const std::string& tag) { return tag.back() - '0'; }  // "point4" -> 4

}  // namespace

Stage025::Stage025() : StageController(25) {
  // The vase has marks for spots 5 and 6 only.
  auto placeVase = [this](int spot) {
    // SPkabinON has two entries: spot 5 maps to index 0 and spot 6 to index 1, and any other spot
    // would fall outside it.
    SPkabinON[spot - 5] = true;
    display(spot)->setSprite(SPkabin);
  };
  dropRules({
      {"ohuda", "drop1", always, placeTalisman([this] {
         startOutcome({taku, anim1}, anim5);
       }),
       true},
      {"ohuda", {}, always, {}, false},
      {"isi", {"point1", "point2", "point3"}, always, [this] { place(SPpisiON, SPisi); }, true},
      {"isi", "point4", always,
       [this] {
         // place only marks and draws. The flag for the right spot is set apart from it, and
         // TAPpoint has to clear that same flag.
         place(SPpisiON, SPisi);
         sacces[1] = true;
       },
       true},
      {"torofi", {"point1", "point3", "point4"}, always, [this] { place(SPtorofiON, SPtorofi); }, true},
      {"torofi", "point2", always,
       [this] {
         place(SPtorofiON, SPtorofi);
         sacces[0] = true;
       },
       true},
      {"kabin", "point5", always,
       [placeVase, this] {
         placeVase(5);
         sacces[2] = true;
       },
       true},
      {"kabin", "point6", always, [placeVase] { placeVase(6); }, true},
  });
}

engine::SpriteDisplay* Stage025::display(int spot) const {
  // Spots count from 1, so spot 6 reads element 5. The array is rebuilt from the fields on each
  // call and so follows their current values.
  return std::array{point1, point2, point3, point4, point5, point6}[spot - 1];
}

void Stage025::place(std::array<bool, 6>& marks, const engine::Sprite* sprite) {
  // The tag tells apart the spots that share a rule: "point3" gives spot 3, which is index 2 in
  // marks.
  int spot = spotOf(droppedTag());
  marks[spot - 1] = true;
  display(spot)->setSprite(sprite);
}

void Stage025::TAPisi() { pickup(ITEMisi, Removal::Deactivate, nullptr, "isi", Remember::Yes); }
void Stage025::TAPtorofi() { pickup(ITEMtorofi, Removal::Deactivate, nullptr, "torofi", Remember::Yes); }
void Stage025::TAPkabin() { pickup(ITEMkabin, Removal::Deactivate, nullptr, "kabin", Remember::Yes); }

void Stage025::TAPpoint(int spot) {
  int i = spot - 1;
  if (SPpisiON[i]) {
    SPpisiON[i] = false;
    // Without this the arrangement would still count as right with the stone back in the bar.
    if (spot == 4) sacces[1] = false;
    TAPisi();
  } else if (SPtorofiON[i]) {
    SPtorofiON[i] = false;
    if (spot == 2) sacces[0] = false;
    TAPtorofi();
  } else if (spot >= 5 && SPkabinON[spot - 5]) {
    SPkabinON[spot - 5] = false;
    if (spot == 5) sacces[2] = false;
    TAPkabin();
  } else if (spot != 3 && spot != 6) {
    return;  // an empty spot 1, 2, 4 or 5: nothing happens
  }
  // Spots 3 and 6 get here even when empty, which only draws the empty sprite again.
  display(spot)->setSprite(SPtoumei);
}

void Stage025::haitiOK() {
  lockControls();
  anim4->setActive(true);
}

// The arrangement is judged once: its three things stay where they are, and the first goal is
// cleared so that it does not hold again.
void Stage025::onFrame() {
  if (!(sacces[0] && sacces[1] && sacces[2])) return;
  haitiOK();
  // With the marks for spots 4, 2 and 5 gone, TAPpoint finds nothing there and returns, so the
  // placed things can no longer be taken back.
  SPpisiON[3] = false;
  SPtorofiON[1] = false;
  SPkabinON[0] = false;
  sacces[0] = false;
}

void Stage025::bind(engine::ClassBinder<Stage025>& b) {
  using S = Stage025;
  // Each TAPpoint name is bound to a lambda that passes its own number, so the six spots share one
  // method.
  b.fields("ITEMtorofi", &S::ITEMtorofi, "ITEMisi", &S::ITEMisi, "ITEMkabin", &S::ITEMkabin, "ITEMpen",
           &S::ITEMpen, "ITEMkami", &S::ITEMkami, "NOkabin", &S::NOkabin, "NOisi", &S::NOisi, "taku",
           &S::taku, "SPtorofi", &S::SPtorofi, "SPisi", &S::SPisi, "SPkabin", &S::SPkabin, "SPtoumei",
           &S::SPtoumei)
      .fields("point1", &S::point1, "point2", &S::point2, "point3", &S::point3, "point4", &S::point4,
              "point5", &S::point5, "point6", &S::point6)
      .fields("anim1", &S::anim1, "anim2", &S::anim2, "anim3", &S::anim3, "anim4", &S::anim4, "anim5",
              &S::anim5)
      .method("TAPisi", &S::TAPisi)
      .method("TAPtorofi", &S::TAPtorofi)
      .method("TAPkabin", &S::TAPkabin)
      .method("TAPpoint1", [](S& s) { s.TAPpoint(1); })
      .method("TAPpoint2", [](S& s) { s.TAPpoint(2); })
      .method("TAPpoint3", [](S& s) { s.TAPpoint(3); })
      .method("TAPpoint4", [](S& s) { s.TAPpoint(4); })
      .method("TAPpoint5", [](S& s) { s.TAPpoint(5); })
      .method("TAPpoint6", [](S& s) { s.TAPpoint(6); })
      .method("penGET",
              [](S& s) { s.pickup(s.ITEMpen, Removal::Deactivate, &s.penok, "pen", Remember::Yes); })
      .method("kamiGET",
              [](S& s) { s.pickup(s.ITEMkami, Removal::Deactivate, &s.kamiok, "kami", Remember::Yes); })
      .method("TAPGameover1",
              [](S& s) {
                s.startOutcome({s.taku, s.anim1}, s.anim2);
              })
      .method("TAPGameover2", [](S& s) {
        s.startOutcome({s.NOkabin, s.NOisi, s.taku, s.anim1}, s.anim3);
      });
}

}  // namespace stages
