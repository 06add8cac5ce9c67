// Every way a stage ends, one row each: the moves that lead up to it, its trigger, its scene and the
// overlay it opens. The stage contract test and the overlay-words check both play these rows.
#pragma once

#include <ostream>

namespace gametest {

// One outcome of a stage: the moves that lead up to it and the trigger (play-script lines), the
// animation object it shows, what it hides (shown until the trigger, as at the start after a retry),
// the overlay it ends in and when that is open at the latest (it must not open 0.3 s earlier).
struct Outcome {
  // Rows run in ascending order from stage 2 to stage 29, and several share a number: stage 29 has
  // five. A stage number therefore selects a group of rows, and it takes the name as well to pick
  // one. Within each group exactly one row ends in the stage-clear overlay, and it comes last,
  // after at least one game-over row. The rows are filled in by position, so the order of these
  // fields is part of the table's format: moving a field means reordering every row.
  int stage;
  // Unique only within its stage: "the talisman" names a row in many stages, so a message needs
  // the stage number beside it. The name describes what the player does, not how it ends. In stage
  // 5 "the plain talisman" is a game over while "the hatted talisman" clears the stage. This is
  // the first of six neighbouring string fields, so two swapped strings in a row still compile and
  // only show up when the row is played.
  const char* name;
  // One command per line, with line breaks between commands but none after the last, so code that
  // joins moves and trigger into one script has to add a break. An empty string, not a null
  // pointer, means the trigger works from the stage's start. The order matters, since items are
  // picked up before they are dragged and waits let a scene finish. A line here may be another
  // row's trigger: stage 11's talisman row presses TAPGameover1 after dragging the banana, though
  // the same press alone is that stage's locker game over.
  const char* moves;
  // A single command, never empty, kept apart from the moves because the checks on what is shown,
  // hidden and opened turn on this moment. What it causes depends on the moves before it. In stage
  // 9 "press TAPGameover1" shows anim10 at the start but anim2 once the stick has been used. In
  // stage 8 FabuttonTap ends both tunes: after Mi, Mi, Re it is the game-over trigger, while after
  // Do, Mi, Re it is just another move on the way to the talisman.
  const char* trigger;
  // An object name that has meaning only inside its stage, as anim2 turns up in many of them with
  // different outcomes. The numbers give no order either: stage 9's rows show anim10, anim2, anim9
  // and anim6. Two outcomes may share one object, as stage 14's basket and the fruit dropped in it
  // both show anim2, so the animation alone does not tell which outcome was reached. Not every
  // name follows the pattern: stage 19's misplaced book shows sippaiScene.
  const char* animation;
  // These are the objects on show once the moves are done, so the list can differ between rows of
  // one stage. In stage 16 the frog row with the window shut lists "taku closemado", while the row
  // that first presses Tapmado lists only "taku". When adding a row, work the list out from its
  // own moves instead of copying a neighbour's. It may be empty, as for stage 19's misplaced book,
  // and splitting it must then give no names, not one empty name. A name cannot contain a space.
  const char* hidden;  // names, separated by spaces
  // Each row uses one of the two constants below, so a row states success or failure through this
  // field alone. It is a plain character pointer: comparing it with == compares addresses, so a
  // comparison with a name from elsewhere has to go through the text, for instance as a
  // std::string.
  const char* overlay;
  // Counted from the trigger, not from the first move: stage 9's talisman row waits 3, 1.8 and 3.2
  // in its moves, far more than its limit of 3.0. The value sets both ends of a window. With 3.5
  // the overlay must still be closed at 3.2 and be open by 3.5, so raising a limit to get a late
  // overlay through also moves the earliest allowed time. The rows range from 3.0 to 3.8, with the
  // stage-clear ones at 3.4 or less.
  double seconds;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// Outcome. A failing check then prints "stage 2, the trap box" where it would otherwise dump the
// struct's bytes. The stage comes first because names repeat between stages. It is inline because
// it is defined in a header that several tests may include.
inline void PrintTo(const Outcome& o, std::ostream* os) { *os << "stage " << o.stage << ", " << o.name; }

// The text must match the object's whole name, suffix included. Unity adds "(Clone)" to the name
// of an object instantiated from a prefab, so a search for "StageClear" alone would be looking for
// a different name. Both constants stand before the table because its rows use them, and being
// inline they are one shared object however many sources include the header.
inline constexpr const char* kStageClear = "StageClear(Clone)";
// Every stage in the table has at least one row that ends here. Such rows allow between 3.3 and
// 3.8 seconds, so their limits overlap with the stage-clear ones, and how long an overlay takes
// does not tell which of the two it is.
inline constexpr const char* kGameOver = "GameOver(Clone)";

// Stages 1 and 30 have no rows: stage 1 has no trap and hands the controls back before its overlay,
// and stage 30 ends the game in the game-clear overlay; their play scripts (stage01-*.play,
// stage30-ending.play), the whole-game test and the overlay-words check (its own two rows) check them.
// clang-format off
inline const Outcome kOutcomes[] = {
    {2, "the trap box", "", "press GAMEOVERanimon", "anim2", "taku01 anim1", kGameOver, 3.5},
    {2, "the talisman", "press tap1event\npress Tappen\npress TapOKbtn\npress Tapkami\npress TapOKbtn\nframes 1\npress TapOKbtn",
     "drag ohuda drop1", "anim3", "taku01 anim1", kStageClear, 3.2},
    {3, "the cursed doll", "", "press TAPGameover1", "anim2", "taku01 anim1 hana", kGameOver, 3.5},
    {3, "the fake talisman", "press Taphuta1\npress Taphuta2\npress Taphuta3\npress Tapnisepen\npress TapOKbtn\npress Tapkami\npress TapOKbtn\nframes 1\npress TapOKbtn",
     "drag niseohuda drop1", "anim3", "taku01 anim1 hana", kGameOver, 3.7},
    {3, "the talisman", "press Taphuta1\npress Taphuta2\npress Taphuta3\npress Tappen\npress TapOKbtn\npress Tapkami\npress TapOKbtn\nframes 1\npress TapOKbtn",
     "drag ohuda drop1", "anim4", "taku01 anim1 hana", kStageClear, 3.4},
    {4, "the portrait", "", "press TAPGameover1", "anim2", "taku01 anim1", kGameOver, 3.5},
    {4, "the fake talisman", "press Tapgomihuta\npress Tapnisepen\npress TapOKbtn\npress Tapkodanahuta\npress Tapkami\npress TapOKbtn\nframes 1\npress TapOKbtn",
     "drag niseohuda drop1", "anim3", "taku01 anim1", kGameOver, 3.6},
    {4, "the talisman", "press Tapsoujilokkahuta\npress Tappen\npress TapOKbtn\npress Tapkodanahuta\npress Tapkami\npress TapOKbtn\nframes 1\npress TapOKbtn",
     "drag ohuda drop1", "anim4", "taku01 anim1", kStageClear, 3.1},
    {5, "the lantern", "", "press TAPGameover1", "anim2", "taku anim1", kGameOver, 3.3},
    {5, "the plain talisman", "press Tappen\npress TapOKbtn\npress Tapkami\npress TapOKbtn\nframes 1\npress TapOKbtn",
     "drag ohuda drop1", "anim2", "taku anim1", kGameOver, 3.3},
    {5, "the hat to the girl", "press Taptanahuta\npress Tapnhat\npress TapOKbtn", "drag hat drop2", "anim3",
     "taku anim1 hana", kGameOver, 3.8},
    {5, "the hatted talisman", "press Taptanahuta\npress Tapnhat\npress TapOKbtn\npress Tappen\npress TapOKbtn\npress Tapkami\npress TapOKbtn\nframes 1\npress TapOKbtn\nframes 1\npress TapOKbtn",
     "drag ohudahat drop1", "anim4", "taku anim1", kStageClear, 3.1},
    {6, "the lid", "", "press TAPGameover1", "anim2", "taku anim1", kGameOver, 3.4},
    {6, "the paper on the barrel", "press Tapgomi\npress Tapkami\npress TapOKbtn", "drag kami drop1", "anim3",
     "taku anim1", kGameOver, 3.5},
    {6, "the talisman", "press Tapisi\npress TapOKbtn\ndrag isi drop1\nwait 2.6\npress Tapgomi\npress Tapkami\npress TapOKbtn\npress Taplokka\npress Tappen\npress TapOKbtn\nframes 1\npress TapOKbtn",
     "drag ohuda drop1", "anim4", "taku anim6", kStageClear, 3.0},
    {7, "the cake", "", "press TAPGameover1", "anim2", "taku anim1", kGameOver, 3.3},
    {7, "the talisman", "press Tapprezent1\npress TapOKbtn\npress Tapkukiire\npress TapOKbtn\nframes 1\npress TapOKbtn\ndrag husenkukiire drop2\nwait 3\npress Tap1tap\npress Tappen\npress TapOKbtn\npress Tapkami\npress TapOKbtn\nframes 1\npress TapOKbtn",
     "drag ohuda drop1", "anim4", "taku anim3", kStageClear, 3.0},
    {8, "the gramophone", "", "press TAPGameover1", "anim2", "taku anim1", kGameOver, 3.4},
    {8, "a wrong tune", "press Tapkinko\npress MibuttonTap\npress MibuttonTap\npress RebuttonTap", "press FabuttonTap",
     "anim4", "taku kinko", kGameOver, 3.6},
    {8, "the talisman", "press Tapkinko\npress DobuttonTap\npress MibuttonTap\npress RebuttonTap\npress FabuttonTap\nwait 2.3\npress Tappen\npress TapOKbtn\npress Tapkami\npress TapOKbtn\nframes 1\npress TapOKbtn",
     "drag ohuda drop1", "anim3", "taku anim1", kStageClear, 3.0},
    {9, "the mask before the stick", "", "press TAPGameover1", "anim10", "taku anim1", kGameOver, 3.4},
    {9, "the mask after the stick", "press Tapbou\npress TapOKbtn\ndrag bou drop1\nwait 3", "press TAPGameover1",
     "anim2", "taku anim4", kGameOver, 3.4},
    {9, "the beater to the ghost", "press Tapbou\npress TapOKbtn\ndrag bou drop1\nwait 3\npress Taptataki\npress TapOKbtn",
     "drag tataki drop1", "anim9", "taku anim4", kGameOver, 3.6},
    {9, "the talisman", "press Tapbou\npress TapOKbtn\ndrag bou drop1\nwait 3\npress Taptataki\npress TapOKbtn\ndrag tataki drop2\nwait 1.8\npress Taptaiko\npress TapOKbtn\ndrag taiko drop1\nwait 3.2\npress Tappen\npress TapOKbtn\npress Taptana\npress Tapkami\npress TapOKbtn\nframes 1\npress TapOKbtn",
     "drag ohuda drop1", "anim6", "taku anim4", kStageClear, 3.0},
    {10, "the umbrella", "wait 2.4", "press TAPGameover1", "anim4", "taku anim2", kGameOver, 3.4},
    {10, "the bare pen", "wait 2.4\npress Tappen\npress TapOKbtn", "drag pen drop1", "anim6", "taku anim2", kGameOver, 3.4},
    {10, "the talisman", "wait 2.4\npress Tapdatu\npress TapOKbtn\ndrag datu drop1\nwait 2.5\npress Tappen\npress TapOKbtn\npress Taptanahuta\npress Tapkami\npress TapOKbtn\nframes 1\npress TapOKbtn",
     "drag ohuda drop1", "anim5", "taku anim2", kStageClear, 3.0},
    {11, "the locker", "", "press TAPGameover1", "anim1", "taku ritu", kGameOver, 3.4},
    {11, "the piano", "", "press TAPGameover2", "anim6", "taku hana", kGameOver, 3.4},
    {11, "the talisman", "press Taptanahuta\npress Tapsikibou\npress TapOKbtn\ndrag sikibou drop2\nwait 3.7\npress Tappen\npress TapOKbtn\npress Tapkami\npress TapOKbtn\nframes 1\npress TapOKbtn\npress Tapgomi\npress TapOKbtn\ndrag banana drop3\npress TAPGameover1\nwait 2.5",
     "drag ohuda drop1", "anim3", "taku anim2", kStageClear, 3.0},
    {12, "the toy chest", "", "press TAPGameover1", "anim2", "taku ritu", kGameOver, 3.4},
    {12, "the pen twice", "press Tappen\npress TapOKbtn", "press Tappen", "anim5", "taku", kGameOver, 3.5},
    {12, "the talisman", "press Tapred\npress TapOKbtn\npress Taptanahuta\npress Tapblue\npress TapOKbtn\npress Tapgreen\npress TapOKbtn\ndrag greenblock drop2\ndrag redblock drop2\ndrag blueblock drop2\nwait 3.1\npress Tappen\npress TapOKbtn\npress Tapkami\npress TapOKbtn\nframes 1\npress TapOKbtn",
     "drag ohuda drop1", "anim4", "taku hana", kStageClear, 3.0},
    {13, "the fire bell", "", "press TAPGameover1", "anim5", "taku ritu anim1", kGameOver, 3.4},
    {13, "the talisman", "press Tappen\npress TapOKbtn\npress Tapgabyotori\npress TapOKbtn\ndrag gabyotori drop1\nwait 2.6\npress Tapbaru\npress TapOKbtn\ndrag baru drop2\nwait 2.6\npress Tapkami\npress TapOKbtn\nframes 1\npress TapOKbtn\ndrag-away ohuda",
     "drag ohuda drop3", "anim6", "taku ritu anim1", kStageClear, 3.0},
    {14, "the basket", "", "press TAPGameover1", "anim2", "taku anim1", kGameOver, 3.4},
    {14, "a fruit in the basket", "press TAPnasi\npress TapOKbtn", "drag nasi drop3", "anim2", "taku anim1", kGameOver, 3.4},
    {14, "touching the ghost", "press TAPnasi\npress TapOKbtn\npress TAPtana\npress TAPringo\npress TapOKbtn\npress TAPbanana\npress TapOKbtn\ndrag ringo drop2\ndrag nasi drop2\ndrag banana2 drop2\nwait 2.5", "press TAPGameover2", "anim3", "taku hana", kGameOver, 3.5},
    {14, "the talisman", "press penGET\npress TapOKbtn\npress TAPnasi\npress TapOKbtn\npress TAPtana\npress TAPringo\npress TapOKbtn\npress kamiGET\npress TapOKbtn\nframes 1\npress TapOKbtn\npress TAPbanana\npress TapOKbtn\ndrag ringo drop2\ndrag nasi drop2\ndrag banana2 drop2\nwait 2.5", "drag ohuda drop1", "anim5", "taku", kStageClear, 3.0},
    {15, "the pen too early", "", "press Tappen", "anim2", "taku anim1", kGameOver, 3.4},
    {15, "the mirror", "", "press TAPGameover1", "anim3", "taku anim1", kGameOver, 3.4},
    {15, "the talisman", "press TapDanberu1\npress TapOKbtn\npress TAPkodana\npress TapDanberu2\npress TapOKbtn\npress Tapkami\npress TapOKbtn\npress TAPlokka\npress TapMoppu\npress TapOKbtn\npress TapOKbtn\ndrag danberu2 drop1\nwait 2.5\npress Tappen\npress TapOKbtn\nframes 1\npress TapOKbtn", "drag ohuda drop2", "anim5", "taku", kStageClear, 3.0},
    {16, "the drawer", "", "press TAPGameover1", "anim3", "taku anim1", kGameOver, 3.5},
    {16, "the frog in the hole, window shut", "press Taphkaeru\npress TapOKbtn", "drag kaeru drop2", "anim2", "taku closemado", kGameOver, 3.6},
    {16, "the frog in the hole, window open", "press Tapmado\npress Taphkaeru\npress TapOKbtn", "drag kaeru drop2", "anim4", "taku", kGameOver, 3.7},
    {16, "the talisman", "press Tapmado\npress Taphkaeru\npress TapOKbtn\npress Tapnezumi\npress TapOKbtn\ndrag nezumi drop2\nwait 3.6\npress TapOKbtn\ndrag kaeru drop1\nwait 3.5\npress TapOKbtn\nframes 1\npress TapOKbtn", "drag ohuda drop3", "anim8", "taku anim1", kStageClear, 3.1},
    {17, "the black ink", "", "press TAPGameover1", "anim6", "taku anim1", kGameOver, 3.5},
    {17, "a colour in the wrong round", "press TapAKA\npress TapOKbtn", "drag aka drop1", "anim5", "anim1", kGameOver, 3.5},
    {17, "the talisman", "press TapAO\npress TapOKbtn\npress TapKIIRO\npress TapOKbtn\ndrag ao drop1\ndrag kiiro drop1\nwait 3.5\npress TapOKbtn\npress TapAKA\npress TapOKbtn\npress TapSIRO\npress TapOKbtn\ndrag aka drop1\ndrag siro drop1\nwait 3.3\npress TapOKbtn\nframes 1\npress TapOKbtn", "drag ohuda drop2", "anim7", "taku", kStageClear, 3.1},
    {18, "the lacquered box", "", "press TAPGameover1", "anim2", "taku anim1", kGameOver, 3.4},
    {18, "a wrong tile in a full board", "press Tapiti\npress TapOKbtn\npress Tapopentana1\npress Tapni\npress TapOKbtn\npress Taphos\npress TapOKbtn\npress Tapopentana2\npress Tapsen\npress TapOKbtn\ndrag ni point3\ndrag hos point1",
     "drag iti point2", "anim3", "taku hana natu anim1", kGameOver, 3.4},
    {18, "the talisman", "press Tapiti\npress TapOKbtn\npress Tapopentana1\npress Tapni\npress TapOKbtn\npress Taphos\npress TapOKbtn\npress Tapopentana2\npress Tapsen\npress TapOKbtn\ndrag ni point1\ndrag hos point2\ndrag iti point3\ndrag sen point1\nwait 1.6\npress TAPkami\npress TapOKbtn\npress TAPpen\npress TapOKbtn\nframes 1\npress TapOKbtn",
     "drag ohuda drop2", "anim4", "taku anim1", kStageClear, 3.0},
    {19, "the tangle", "", "press TAPGameover1", "anim4", "taku anim1", kGameOver, 3.4},
    {19, "a book out of place", "press TAPkeitoON1\nwait 1.6\npress TapOKbtn\npress TAPkeitoON2\nwait 1.6\npress TapOKbtn\npress TAPkeitoON3\nwait 1.7\npress TapOKbtn\ndrag kedama1 drop1\npress TapOKbtn\ndrag kedama2 drop1\npress TapOKbtn\ndrag kedama3 drop1\npress TapOKbtn\ndrag hon1 point2\ndrag hon2 point1",
     "drag hon3 point3", "sippaiScene", "", kGameOver, 3.4},
    {19, "the talisman", "press TAPkeitoON1\nwait 1.6\npress TapOKbtn\npress TAPkeitoON2\nwait 1.6\npress TapOKbtn\npress TAPkeitoON3\nwait 1.7\npress TapOKbtn\ndrag kedama1 drop1\npress TapOKbtn\ndrag kedama2 drop1\npress TapOKbtn\ndrag kedama3 drop1\npress TapOKbtn\ndrag hon1 point1\ndrag hon2 point2\ndrag hon3 point3\nwait 1.8\npress TAPpen\npress TapOKbtn\npress TAPkami\npress TapOKbtn\nframes 1\npress TapOKbtn",
     "drag ohuda drop2", "anim5", "taku anim1", kStageClear, 3.0},
    {20, "the black book", "", "press TAPGameover1", "anim2", "taku anim1", kGameOver, 3.5},
    {20, "the talisman on the shadow", "press Taphon\npress TapOKbtn\npress TAPtanahuta\ndrag hon4 point1\nwait 3.1\npress penGET\npress TapOKbtn\npress kamiGET\npress TapOKbtn\nframes 1\npress TapOKbtn",
     "drag ohuda point2", "anim3", "taku", kGameOver, 3.6},
    {20, "the talisman on the ghost", "press Taphon\npress TapOKbtn\npress TAPtanahuta\ndrag hon4 point1\nwait 3.1\npress penGET\npress TapOKbtn\npress kamiGET\npress TapOKbtn\nframes 1\npress TapOKbtn",
     "drag ohuda drop1", "anim6", "taku", kStageClear, 3.1},
    {21, "the vacuum cleaner", "", "press TAPGameover1", "anim2", "taku anim1", kGameOver, 3.6},
    {21, "the broom on the ghost", "press Tapgomi1\npress TapOKbtn\npress Tapgomi2\npress TapOKbtn\npress Tapgomi4\npress TapOKbtn\ndrag gomi1 point1\ndrag gomi2 point1\ndrag gomi1 point1\npress TAPlokka\npress Taphouki\npress TapOKbtn\npress Tapgomi3\npress TapOKbtn\npress Tapgomi5\npress TapOKbtn\nwait 3.2",
     "drag houki drop1", "anim3", "taku", kGameOver, 3.6},
    {21, "the talisman on the ghost", "press Tapgomi1\npress TapOKbtn\npress Tapgomi2\npress TapOKbtn\npress Tapgomi4\npress TapOKbtn\ndrag gomi1 point1\ndrag gomi2 point1\ndrag gomi1 point1\npress TAPlokka\npress Taphouki\npress TapOKbtn\ndrag houki point2\nwait 2.9\npress penGET\npress TapOKbtn\npress Tapgomi3\npress TapOKbtn\npress Tapgomi5\npress TapOKbtn\nwait 3.2\npress kamiGET\npress TapOKbtn\nframes 1\npress TapOKbtn",
     "drag ohuda drop1", "anim7", "taku", kStageClear, 3.1},
    {22, "the gong", "", "press TAPGameover1", "anim2", "taku anim1", kGameOver, 3.3},
    {22, "the ball over an empty stool", "press TAPboal\npress TapOKbtn", "drag boal drop1", "anim3", "taku anim1 natu2", kGameOver, 3.4},
    {22, "the talisman", "press TAPboal\npress TapOKbtn\npress TAPtubo1\npress TapOKbtn\ndrag tubo1 point1\ndrag boal drop1\nwait 2.5\npress penGET\npress TapOKbtn\npress kamiGET\npress TapOKbtn\nframes 1\npress TapOKbtn",
     "drag ohuda drop1", "anim6", "taku anim1", kStageClear, 3.0},
    {23, "the ghost with the hole open", "", "press TAPyurei", "anim2", "taku anim1", kGameOver, 3.3},
    {23, "the talisman with one board", "press TAPturi\nwait 2.2\npress TapOKbtn\npress TAPturi\nwait 2.2\npress TapOKbtn\nframes 1\npress TapOKbtn\npress TAPturi\nwait 2.2\npress TapOKbtn\ndrag baru drop2\nwait 1.9\npress TapOKbtn\ndrag wareita point1",
     "drag ohuda drop1", "anim3", "taku anim1 OBJwareita1ON", kGameOver, 3.4},
    {23, "the talisman", "press TAPturi\nwait 2.2\npress TapOKbtn\npress TAPturi\nwait 2.2\npress TapOKbtn\nframes 1\npress TapOKbtn\npress TAPturi\nwait 2.2\npress TapOKbtn\ndrag baru drop2\nwait 1.9\npress TapOKbtn\ndrag baru drop3\nwait 1.9\npress TapOKbtn\ndrag wareita point1\ndrag wareita point1",
     "drag ohuda drop1", "anim7", "taku anim1", kStageClear, 3.0},
    {24, "the mirror", "", "press TAPGameover1", "anim2", "taku anim1", kGameOver, 3.3},
    {24, "the right coconut", "press TAProkka\npress TAPpatinko\npress TapOKbtn", "drag patinko point1", "anim3",
     "taku anim1 yasinomiL yasinomiR", kGameOver, 3.4},
    {24, "the talisman", "press TAProkka\npress TAPpatinko\npress TapOKbtn\ndrag patinko point2\nwait 2.5\npress penGET\npress TapOKbtn\npress TAPe\nwait 1.6\npress kamiGET\npress TapOKbtn\nframes 1\npress TapOKbtn",
     "drag ohuda drop1", "anim6", "taku anim1", kStageClear, 3.0},
    {25, "the cuckoo clock", "", "press TAPGameover1", "anim2", "taku anim1", kGameOver, 3.3},
    {25, "the lamp", "", "press TAPGameover2", "anim3", "taku anim1 NOkabin NOisi", kGameOver, 3.5},
    {25, "the talisman", "press TAPtorofi\npress TapOKbtn\npress TAPisi\npress TapOKbtn\npress TAPkabin\npress TapOKbtn\ndrag torofi point2\ndrag isi point4\ndrag kabin point5\nwait 1.8\npress penGET\npress TapOKbtn\npress kamiGET\npress TapOKbtn\nframes 1\npress TapOKbtn",
     "drag ohuda drop1", "anim5", "taku anim1", kStageClear, 3.0},
    {26, "the fan", "", "press TAPGameover1", "anim2", "taku", kGameOver, 3.3},
    {26, "the ladle and pan on the snowman", "press huraipanGET\npress TapOKbtn\npress TAProkka\npress otamaGET\npress TapOKbtn\nframes 1\npress TapOKbtn",
     "drag otahura drop2", "anim3", "taku anim1", kGameOver, 3.4},
    {26, "the talisman", "press TAPstobu\nwait 2.7\npress rimokonGET\npress TapOKbtn\ndrag rimokon drop3\nwait 2.9\npress penGET\npress TapOKbtn\npress kamiGET\npress TapOKbtn\nframes 1\npress TapOKbtn",
     "drag ohuda drop1", "anim6", "taku anim4", kStageClear, 3.0},
    {27, "the TV", "", "press TAPGameover1", "anim2", "taku natu anim1", kGameOver, 3.3},
    {27, "a wrong code", "press TAPkodana\npress TAPkodo\npress TAPpassscreen\npress TAPsuuji 1\npress TAPsuuji 7\npress TAPsuuji 4",
     "press TAPsuuji 6", "anim3", "taku hana", kGameOver, 3.4},
    {27, "the talisman", "press dentiGET\npress TapOKbtn\ndrag denti drop2\npress TAPkodana\npress TAPkodo\npress TAPpassscreen\npress TAPsuuji 1\npress TAPsuuji 7\npress TAPsuuji 4\npress TAPsuuji 5\nwait 2.1\npress TAPpasokonohuda\nwait 2.5\npress ohudaGET\npress TapOKbtn",
     "drag ohuda drop1", "anim6", "taku natu anim1", kStageClear, 3.0},
    {28, "the crystal ball", "", "press TAPGameover1", "anim4", "taku hana natu", kGameOver, 3.3},
    {28, "the photo of home", "press kameraGET\npress TapOKbtn\ndrag kamera point2\nwait 2.2\npress TapOKbtn\ndrag kamera point1\nwait 2.2\npress TapOKbtn",
     "drag syasin1 point2", "anim5", "taku hana natu", kStageClear, 3.1},
    {29, "the curtain in the light", "", "press TAPGameover", "anim4", "taku anim1", kGameOver, 3.3},
    {29, "the curtain in the dark", "press TAPdenkiON", "press TAPGameover", "anim3", "taku anim1", kGameOver, 3.3},
    {29, "a reach in the dark", "press TAPdenkiON", "tap kamiGET", "anim5", "taku kabin", kGameOver, 3.4},
    {29, "the glowing screen", "press TAPcode\npress TAPdenkiON\nframes 1", "press TAPGameover2", "anim7", "taku anim2",
     kGameOver, 3.3},
    {29, "the talisman", "press TAPkinkoON\npress TAPdown 1\npress TAPdown 1\npress TAPUP 3\npress penGET\npress TapOKbtn\npress kamiGET\npress TapOKbtn\nframes 1\npress TapOKbtn\npress TAPcode",
     "drag ohuda drop1", "anim6", "taku hana anim1", kStageClear, 3.0},
};
// clang-format on

}  // namespace gametest
