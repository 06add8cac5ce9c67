// Templates and scenes from asset JSON: instances, fields and references, and load errors that name
// the file and the place.
#include "engine/loader.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/audio_source.h"
#include "engine/sprite_display.h"
#include "engine/ui.h"
#include "tests/engine/engine_fixture.h"

namespace enginetest {
namespace {

using engine::GameObject;

// A component with one field of every kind the loader fills.
class Everything : public engine::Component {
 public:
  // The scalars and pointers start at values other than those FieldsOfEveryKindAreFilled expects,
  // so a field that the loader skips makes that test fail.
  bool flag = false;
  int count = 0;
  float ratio = 0;
  double precise = 0;
  std::string text;
  engine::Vec2 offset;
  engine::Vec3 where;
  engine::Color tint;
  // In the JSON these two are object paths. The probe also needs a component of its type on the
  // object found; without one the load fails, as in the case ComponentMissingAtPath.
  GameObject* pen = nullptr;
  Probe* probe = nullptr;
  const engine::Sprite* picture = nullptr;
  engine::SoundRef sound;
  // Each element is resolved as a single reference would be, so one bad path in the array has its
  // own index to be reported under.
  std::vector<GameObject*> marks;
  std::vector<int> numbers;
  std::map<std::string, int> scores;
  void Take(int) {}
  static void bind(engine::ClassBinder<Everything>& b) {
    // The string bound here is the key a template must use. A key that is not bound is an error
    // and is not skipped, as the case UnknownField shows with Probe's 'lable'.
    b.field("flag", &Everything::flag)
        .field("count", &Everything::count)
        .field("ratio", &Everything::ratio)
        .field("precise", &Everything::precise)
        .field("text", &Everything::text)
        .field("offset", &Everything::offset)
        .field("where", &Everything::where)
        .field("tint", &Everything::tint)
        .field("pen", &Everything::pen)
        .field("probe", &Everything::probe)
        .field("picture", &Everything::picture)
        .field("sound", &Everything::sound)
        .field("marks", &Everything::marks)
        .field("numbers", &Everything::numbers)
        .field("scores", &Everything::scores)
        .method("Take", &Everything::Take);
  }
};

// Adds the Everything class and two asset files to the engine fixture, so that templates in these
// tests can refer to "Sprites/pen" and "SE/tap". References leave out the extension.
class LoaderTest : public EngineTest {
 protected:
  LoaderTest() {
    engine.registry().add<Everything>("Everything");
    // The contents are only stubs. The tests check that the names resolve to files, not that a
    // picture or a sound can be decoded from them.
    assets.write("Sprites/pen.svg", "<svg/>");
    assets.write("SE/tap.wav", "RIFF");
  }
  // Instantiates PATH and returns the error message ("" when it loaded).
  std::string loadError(const std::string& path) {
    // Only EngineError is turned into a message; another exception fails the test. An empty result
    // therefore means that the template loaded and its instance is now in the scene.
    try {
      engine.instantiate(path);
    } catch (const engine::EngineError& e) {
      return e.what();
    }
    return "";
  }
};

TEST_F(LoaderTest, InstanceIsNamedAfterItsTemplateAndPlacedAtThePosition) {
  // The template's own root position [9, 9] must not show up in either instance: the position
  // passed to instantiate replaces it, and leaving the argument out means the origin, not the
  // template's place.
  writeTemplate("Prefabs/RESULT/StageClear", R"({"name": "StageClear", "pos": [9, 9],
    "children": [{"name": "panel", "pos": [1, 0]}]})");
  // Moves the engine off frame 0 before spawning. The trace lines compared at the end still hold
  // no frame number; that is added only in the trace file, as the next test shows.
  engine.step();
  GameObject& a = engine.instantiate("Prefabs/RESULT/StageClear", {2, 3, 0});
  GameObject& b = engine.instantiate("Prefabs/RESULT/StageClear");
  EXPECT_EQ(a.name(), "StageClear(Clone)");
  EXPECT_EQ(b.name(), "StageClear(Clone)");
  EXPECT_NE(&a, &b);
  EXPECT_EQ(a.worldPosition(), (engine::Vec3{2, 3, 0}));
  // The child keeps its offset from the root: [1, 0] in the template plus the root's (2, 3, 0)
  // gives (3, 3, 0).
  EXPECT_EQ(a.findChild("panel")->worldPosition(), (engine::Vec3{3, 3, 0}));
  EXPECT_EQ(b.worldPosition(), (engine::Vec3{0, 0, 0}));
  // Both instances have the same name, and the lookup gives the one created first.
  EXPECT_EQ(engine.find("StageClear(Clone)"), &a);
  EXPECT_EQ(engine.trace().lines(),
            (std::vector<std::string>{"spawn Prefabs/RESULT/StageClear", "spawn Prefabs/RESULT/StageClear"}));
}

TEST_F(LoaderTest, SpawnLineCarriesTheFrameNumber) {
  writeTemplate("Prefabs/HINT/Hint3", R"({"name": "Hint3"})");
  std::string file = assets / "trace.txt";
  // The trace has to be open before the spawn for its line to land in the file. The two steps
  // below leave no lines of their own, so the file holds just the spawn.
  ASSERT_TRUE(engine.trace().open(file));
  engine.step();
  engine.step();
  engine.instantiate("Prefabs/HINT/Hint3");
  // The file is read while the trace is still open, so a line must reach the disk when it is
  // written and cannot wait in a buffer until the trace is closed.
  EXPECT_EQ(readFile(file), "2 spawn Prefabs/HINT/Hint3\n");
}

TEST_F(LoaderTest, FieldsOfEveryKindAreFilled) {
  // Paths in a template start below its root: "sheet1/pen" is a grandchild, and "" is the root
  // itself. The components refer to children that come later in the text, so references can be
  // resolved only once the whole tree exists.
  writeTemplate("Full",
                R"({"name": "Full", "tag": "box", "size": [2, 3], "scale": 2, "rotation": 45, "opacity": 0.5,
    "components": [{"type": "Everything", "flag": true, "count": -3, "ratio": 0.25, "precise": 0.1,
      "text": "ペン", "offset": [1, 2], "where": [1, 2, 3], "tint": "#ff800040", "pen": "sheet1/pen",
      "probe": "sheet1", "picture": "Sprites/pen", "sound": "SE/tap", "marks": ["", "sheet1/pen"],
      "numbers": [1, 2, 3], "scores": {"a": 1, "b": 2}}],
    "children": [{"name": "sheet1", "active": false, "components": [{"type": "Probe", "label": "sheet"}],
      "children": [{"name": "pen", "sprite": "Sprites/pen"}]}]})");
  GameObject& root = engine.instantiate("Full");
  auto& e = *root.get<Everything>();
  EXPECT_TRUE(e.flag);
  EXPECT_EQ(e.count, -3);
  EXPECT_FLOAT_EQ(e.ratio, 0.25f);
  // 0.1 has no exact binary form, so a value that had passed through a float on its way would
  // differ from the double and fail here.
  EXPECT_DOUBLE_EQ(e.precise, 0.1);
  EXPECT_EQ(e.text, "ペン");
  EXPECT_EQ(e.offset, (engine::Vec2{1, 2}));
  EXPECT_EQ(e.where, (engine::Vec3{1, 2, 3}));
  // The colour is read as pairs of hex digits in the order red, green, blue, alpha: ff is 255, 80
  // is 128, 00 is 0 and 40 is 64.
  EXPECT_EQ(e.tint, (engine::Color{255, 128, 0, 64}));
  EXPECT_EQ(e.pen, root.findChild("sheet1/pen"));
  EXPECT_EQ(e.probe, root.findChild("sheet1")->get<Probe>());
  ASSERT_NE(e.picture, nullptr);
  EXPECT_EQ(e.picture->path, "Sprites/pen");
  EXPECT_EQ(e.sound.path, "SE/tap");
  EXPECT_EQ(e.marks, (std::vector<GameObject*>{&root, root.findChild("sheet1/pen")}));
  EXPECT_EQ(e.numbers, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(e.scores, (std::map<std::string, int>{{"a", 1}, {"b", 2}}));
  EXPECT_EQ(root.tag(), "box");
  EXPECT_EQ(root.size(), (engine::Vec2{2, 3}));
  // A single number for "scale" sets both axes.
  EXPECT_EQ(root.localScale(), (engine::Vec2{2, 2}));
  EXPECT_FLOAT_EQ(root.rotation(), 45);
  EXPECT_FLOAT_EQ(root.opacity(), 0.5f);
  EXPECT_FALSE(root.findChild("sheet1")->activeSelf());
  // The short key "sprite" on an object gives it a SpriteDisplay, without an entry under
  // "components".
  EXPECT_EQ(root.findChild("sheet1/pen")->get<engine::SpriteDisplay>()->sprite->path, "Sprites/pen");
  // References still reach inactive objects and fill their fields; only the creation callback is
  // held back.
  EXPECT_FALSE(root.findChild("sheet1")->get<Probe>()->awoken());  // inactive: not woken
}

TEST_F(LoaderTest, ButtonCallsReachTheirTargetsByName) {
  // The empty target means the template's root, where the probe sits, and not the object that
  // holds the button. The three calls cover a string, an integer and no argument.
  writeTemplate("Menu", R"({"name": "Menu", "components": [{"type": "Probe", "label": "menu"}], "children": [
    {"name": "retry", "components": [{"type": "Button", "onClick": [
      {"target": "", "method": "Say", "arg": "off"}, {"target": "", "method": "Count", "arg": 2},
      {"target": "", "method": "Ping"}]}]}]})");
  GameObject& menu = engine.instantiate("Menu");
  auto* button = menu.findChild("retry")->get<engine::Button>();
  EXPECT_TRUE(button->calls("Count", 2));
  // An empty argument asks for the method alone and matches whatever argument the call was given,
  // while 3 below has to equal the stored 2 and does not.
  EXPECT_TRUE(button->calls("Count", {}));
  EXPECT_FALSE(button->calls("Count", 3));
  EXPECT_FALSE(button->calls("Tap", {}));
  // Instantiating has already run the probe's life-cycle callbacks. Clearing them leaves just what
  // the click does.
  calls().clear();
  button->click();
  // The calls run in the order of the onClick list, within the click itself. No step was taken, so
  // the frame is still 0.
  EXPECT_EQ(calls(), (std::vector<std::string>{"menu.Say off@0", "menu.Count 2@0", "menu.Ping@0"}));
}

TEST_F(LoaderTest, SceneReferencesStartWithARootName) {
  // A scene has several roots, so a path must first say which one: "Canvas/hint" is the child of
  // the root Canvas, and "Canvas" alone is that root. In a template the root's name is left out.
  assets.write("Scenes/Main.json", R"({"objects": [
    {"name": "Canvas", "children": [{"name": "hint", "active": false}]},
    {"name": "PlayManager", "components": [{"type": "Everything", "pen": "Canvas/hint", "marks": ["Canvas"]}]}]})");
  engine.loadScene("Scenes/Main");
  GameObject* manager = engine.find("PlayManager");
  ASSERT_NE(manager, nullptr);
  // The reference reaches an inactive object. The expected pointer is taken through the root and
  // not by a search for the name.
  EXPECT_EQ(manager->get<Everything>()->pen, engine.roots()[0]->findChild("hint"));
  EXPECT_EQ(manager->get<Everything>()->marks, (std::vector<GameObject*>{engine.roots()[0].get()}));
  EXPECT_EQ(manager->name(), "PlayManager");  // scene objects keep their names
  // Loading a scene writes no spawn lines; those belong to instantiate.
  EXPECT_TRUE(engine.trace().lines().empty());
}

// A template whose objects are nested LEVELS deep below its root.
std::string nested(int levels) {
  // Opens the levels first and closes them all afterwards. One level gives {"name": "B",
  // "children": [{"name": "n"}]}, so LEVELS counts the objects below the root, and zero gives the
  // root alone.
  std::string text = R"({"name": "B")";
  for (int i = 0; i < levels; ++i) text += R"(, "children": [{"name": "n")";
  for (int i = 0; i < levels; ++i) text += "}]";
  return text + "}";
}

// One broken template and what its error must say. The name becomes part of the gtest test name,
// so it has to be unique within the suite and made of letters and digits.
struct ErrorCase {
  const char* name;
  // A std::string and not a char pointer, because the case NulByte has a zero byte in the middle
  // that would end a C string.
  std::string json;                   // the template "Broken"
  // Each is searched for as a substring, in no set order. A place such as "/children/0/name" is
  // the path of keys and array indices, counted from 0, that leads to the faulty value.
  std::vector<std::string> mentions;  // the message names these
};

class LoadError : public LoaderTest, public ::testing::WithParamInterface<ErrorCase> {};

// Runs each broken template through both ways in, instantiate and checkAsset, and holds them to
// the same message. A check added to one of them alone makes this test fail.
TEST_P(LoadError, NamesTheFileThePlaceAndTheProblem) {
  writeTemplate("Prefabs/Broken", GetParam().json);
  // Objects may already exist when the problem is found, for instance when a reference fails to
  // resolve. The checks below on roots and trace require that a failed load takes them away again
  // and reports no spawn.
  std::string message = loadError("Prefabs/Broken");
  ASSERT_FALSE(message.empty()) << "loaded without an error";
  EXPECT_NE(message.find(assets / "Prefabs/Broken.json"), std::string::npos) << message;
  for (auto& m : GetParam().mentions) EXPECT_NE(message.find(m), std::string::npos) << message;
  EXPECT_TRUE(engine.roots().empty());  // nothing of it is left in the scene
  EXPECT_TRUE(engine.trace().lines().empty());
  // checkAsset reports the same problem without the scene.
  try {
    // Must throw as well. A return without an exception is a failure here, even if it reported
    // problems in its result.
    engine::checkAsset(engine, "Prefabs/Broken");
    ADD_FAILURE() << "checkAsset found nothing";
  } catch (const engine::EngineError& e) {
    EXPECT_EQ(e.what(), message);
  }
}

// The numbers sit just past their limits. 4294967296 is 2^32 and would wrap to 0 in a 32-bit int;
// 2147483648 and -2147483649 are one beyond either end of it. 1e39 exceeds the largest float,
// about 3.4e38, and 1e999 the largest double, so the parser itself refuses the latter. In NulByte
// the text before the zero byte is a whole valid template, so reading only that far would load it
// without an error. The nesting of 65 is one more than allowed, and 200000 must be refused before
// recursion exhausts the stack.
INSTANTIATE_TEST_SUITE_P(
    Templates, LoadError,
    ::testing::Values(
        ErrorCase{"JsonSyntax", "{\n  \"name\": \"Broken\",\n  \"children\": [}\n}", {"JSON", "line 3"}},
        ErrorCase{"NameNotAString", R"({"name": "B", "children": [{"name": ["c"]}]})",
                  {"/children/0/name", "expected a string"}},
        ErrorCase{"OpacityAboveOne", R"({"name": "B", "opacity": 1.5})", {"/opacity", "from 0 to 1"}},
        ErrorCase{"NegativeSize", R"({"name": "B", "children": [{"name": "c", "size": [2, -1]}]})",
                  {"/children/0/size", "not negative"}},
        ErrorCase{"NumberBeyondADouble", R"({"name": "B", "pos": [1e999, 0]})", {"JSON", "number overflow"}},
        ErrorCase{"UnknownClass",
                  R"({"name": "B", "children": [{"name": "c", "components": [{"type": "Nope"}]}]})",
                  {"/children/0/components/0", "unknown component class 'Nope'"}},
        ErrorCase{"MissingType",
                  R"({"name": "B", "components": [{"label": "x"}]})",
                  {"/components/0", "needs a \"type\""}},
        ErrorCase{"UnknownField",
                  R"({"name": "B", "components": [{"type": "Probe", "lable": "x"}]})",
                  {"/components/0/lable", "Probe has no field 'lable'"}},
        ErrorCase{"UnknownObjectKey",
                  R"({"name": "B", "children": [{"name": "c", "position": [1, 2]}]})",
                  {"/children/0", "unknown object key 'position'"}},
        ErrorCase{"WrongFieldType",
                  R"({"name": "B", "components": [{"type": "Probe", "value": "seven"}]})",
                  {"/components/0/value", "expected an integer"}},
        ErrorCase{"BadColour",
                  R"({"name": "B", "components": [{"type": "Everything", "tint": "red"}]})",
                  {"/components/0/tint", "colour"}},
        ErrorCase{"BadObjectPath",
                  R"({"name": "B", "components": [{"type": "Everything", "pen": "sheet1/pen"}]})",
                  {"/components/0/pen", "no object at path 'sheet1/pen'"}},
        ErrorCase{
            "ComponentMissingAtPath",
            R"({"name": "B", "children": [{"name": "c"}], "components": [{"type": "Everything", "probe": "c"}]})",
            {"/components/0/probe", "object 'c' has no such component"}},
        ErrorCase{"MissingSprite",
                  R"({"name": "B", "children": [{"name": "c", "sprite": "Sprites/none"}]})",
                  {"/children/0/sprite", "sprite not found: Sprites/none"}},
        ErrorCase{"MissingSound",
                  R"({"name": "B", "components": [{"type": "Everything", "sound": "SE/none"}]})",
                  {"/components/0/sound", "sound not found: SE/none"}},
        ErrorCase{"UnknownButtonMethod",
                  R"({"name": "B", "components": [{"type": "Probe"},
                    {"type": "Button", "onClick": [{"target": "", "method": "Pong"}]}]})",
                  {"/components/1/onClick/0", "no component on '' has a method 'Pong'"}},
        ErrorCase{"ButtonArgumentOfTheWrongType",
                  R"({"name": "B", "components": [{"type": "Probe"},
                    {"type": "Button", "onClick": [{"target": "", "method": "Count", "arg": "two"}]}]})",
                  {"/components/1/onClick/0", "Probe.Count takes an integer"}},
        ErrorCase{"ButtonArgumentMissing",
                  R"({"name": "B", "components": [{"type": "Probe"},
                    {"type": "Button", "onClick": [{"target": "", "method": "Say"}]}]})",
                  {"/components/1/onClick/0", "Probe.Say takes a string"}},
        ErrorCase{"ButtonTargetMissing",
                  R"({"name": "B", "components": [
                    {"type": "Button", "onClick": [{"target": "panel", "method": "Ping"}]}]})",
                  {"/components/0/onClick/0", "no object at path 'panel'"}},
        ErrorCase{"UnknownEventMethod",
                  R"({"name": "B", "components": [{"type": "Probe"}], "children": [
                    {"name": "a", "components": [{"type": "Animation", "clip": {"events": [{"time": 0.5, "method": "Pong"}]}}]}]})",
                  {"/children/0/components/0/clip", "event 'Pong'", "no component on a or its ancestors"}},
        ErrorCase{"EventArgumentOfTheWrongType",
                  R"({"name": "B", "components": [{"type": "Probe"}], "children": [
                    {"name": "a", "components": [{"type": "Animation", "clip": {"events": [{"time": 0.5, "method": "Ping", "arg": 1}]}}]}]})",
                  {"/children/0/components/0/clip", "event 'Ping' takes no argument"}},
        ErrorCase{"ClipAnimatesAMissingChild",
                  R"({"name": "B", "components": [{"type": "Animation", "clip": {
                    "tracks": [{"path": "lid", "property": "x", "keys": [[0, 1]]}]}}]})",
                  {"/components/0/clip", "animates 'lid'"}},
        ErrorCase{"UnknownAnimatedProperty",
                  R"({"name": "B", "components": [{"type": "Animation", "clip": {
                    "tracks": [{"property": "colour", "keys": [[0, 1]]}]}}]})",
                  {"/components/0/clip/tracks/0", "unknown animated property 'colour'"}},
        ErrorCase{"MissingClipFile",
                  R"({"name": "B", "components": [{"type": "Animation", "clip": "Anim/none"}]})",
                  {"/components/0/clip", "asset not found: Anim/none"}},
        ErrorCase{"NulByte",
                  std::string("{\"name\": \"B\"}") + '\0' + ", \"children\": 3}",
                  {"JSON holds a NUL byte"}},
        ErrorCase{"NameIsANumber", R"({"name": 7})", {"/name", "expected a string"}},
        ErrorCase{"ChildNameIsAnArray",
                  R"({"name": "B", "children": [{"name": "c"}, {"name": ["d"]}]})",
                  {"/children/1/name", "expected a string"}},
        ErrorCase{"IntegerBeyondAnInt",
                  R"({"name": "B", "components": [{"type": "Probe", "value": 4294967296}]})",
                  {"/components/0/value", "the integer is out of range"}},
        ErrorCase{"UnsignedIntegerBeyondAnInt",
                  R"({"name": "B", "components": [{"type": "Probe", "value": 18446744073709551615}]})",
                  {"/components/0/value", "the integer is out of range"}},
        ErrorCase{"NumberBeyondAFloat",
                  R"({"name": "B", "components": [{"type": "Everything", "ratio": 1e300}]})",
                  {"/components/0/ratio", "the number is out of range"}},
        ErrorCase{"NumberOverflowingTheParser",
                  R"({"name": "B", "components": [{"type": "Everything", "precise": -1e400}]})",
                  {"JSON number overflow parsing '-1e400'"}},
        ErrorCase{"PositionBeyondAFloat", R"({"name": "B", "pos": [0, -1e39]})", {"/pos", "out of range"}},
        ErrorCase{"ButtonArgumentBeyondAnInt",
                  R"({"name": "B", "components": [{"type": "Probe"},
                    {"type": "Button", "onClick": [{"target": "", "method": "Count", "arg": 2147483648}]}]})",
                  {"/components/1/onClick/0", "a handler argument is out of range"}},
        ErrorCase{"EventArgumentBeyondAnInt",
                  R"({"name": "B", "components": [{"type": "Probe"}, {"type": "Animation", "clip": {
                    "events": [{"time": 0.5, "method": "Count", "arg": -2147483649}]}}]})",
                  {"/components/1/clip/events/0", "an event argument is out of range"}},
        ErrorCase{"NegativeKeyTime",
                  R"({"name": "B", "components": [{"type": "Animation", "clip": {
                    "tracks": [{"property": "x", "keys": [[-1, 1]]}]}}]})",
                  {"/components/0/clip/tracks/0", "a key's time is negative"}},
        // A clip's shape: its keys, its tracks and events (the first unknown key in key order is named).
        ErrorCase{"UnknownClipKeys",
                  R"({"name": "B", "components": [{"type": "Animation", "clip": {"speed": 2, "length": 1, "colour": 1}}]})",
                  {"/components/0/clip: unknown clip key 'colour'"}},
        ErrorCase{"TracksNotAnArray",
                  R"({"name": "B", "components": [{"type": "Animation", "clip": {"tracks": {"property": "x"}}}]})",
                  {"/components/0/clip: expected an array of tracks"}},
        ErrorCase{"TrackNotAnObject",
                  R"({"name": "B", "components": [{"type": "Animation", "clip": {"tracks": [3]}}]})",
                  {"/components/0/clip/tracks/0: a track needs property and keys"}},
        ErrorCase{"TrackWithoutKeys",
                  R"({"name": "B", "components": [{"type": "Animation", "clip": {
                    "tracks": [{"property": "x", "keys": [[0, 1]]}, {"property": "y"}]}}]})",
                  {"/components/0/clip/tracks/1: a track needs property and keys"}},
        ErrorCase{"TrackWithEmptyKeys",
                  R"({"name": "B", "components": [{"type": "Animation", "clip": {
                    "tracks": [{"property": "x", "keys": []}]}}]})",
                  {"/components/0/clip/tracks/0: a track needs keys"}},
        ErrorCase{"EventWithoutMethod",
                  R"({"name": "B", "components": [{"type": "Animation", "clip": {"events": [{"time": 1}]}}]})",
                  {"/components/0/clip/events/0: an event needs time and method"}},
        ErrorCase{"EventWithNegativeTime",
                  R"({"name": "B", "components": [{"type": "Probe"}, {"type": "Animation", "clip": {
                    "events": [{"time": -1, "method": "Ping"}]}}]})",
                  {"/components/1/clip/events/0: an event's time is negative"}},
        ErrorCase{"NegativeClipLength",
                  R"({"name": "B", "components": [{"type": "Animation", "clip": {"length": -2}}]})",
                  {"/components/0/clip", "a clip's length is negative"}},
        ErrorCase{"NestedPastTheBound", nested(65), {"/children/0/children/0", "nested more than 64 deep"}},
        ErrorCase{"NestedDeepEnoughToOverflowTheStack", nested(200000), {"nested more than 64 deep"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoaderTest, ObjectsNestedToTheBoundLoad) {
  // The largest depth that loads; the case NestedPastTheBound refuses one level more. Changing the
  // bound means changing both tests.
  writeTemplate("Prefabs/Deep", nested(64));
  engine::GameObject& root = engine.instantiate("Prefabs/Deep");
  // The path starts with one "n" and gains 63 more, which makes the 64 steps from the root down to
  // the deepest object.
  std::string path = "n";
  for (int i = 1; i < 64; ++i) path += "/n";
  EXPECT_NE(root.findChild(path), nullptr);
}

TEST_F(LoaderTest, MissingTemplateIsNamed) {
  // No file exists to be named here, so the message gives the asset's path as the caller wrote it.
  std::string message = loadError("Prefabs/0Stage/stage31");
  EXPECT_NE(message.find("asset not found: Prefabs/0Stage/stage31"), std::string::npos) << message;
}

TEST_F(LoaderTest, PathsLeavingTheAssetFolderAreNotFound) {
  // The file does exist, and "Sub/../outside" with its detour taken out would name it. The path is
  // refused for its "..", even though it would end inside the asset folder.
  assets.write("outside.json", R"({"name": "x"})");
  std::string message = loadError("Sub/../outside");
  EXPECT_NE(message.find("asset not found"), std::string::npos) << message;
}

TEST_F(LoaderTest, ErrorInAClipFileNamesThatFile) {
  // A key is a pair of time and value, and here the value is a string. The template refers to the
  // clip by name, so the fault lies in a second file.
  assets.write("Anim/bad.json", R"({"length": 1, "tracks": [{"property": "x", "keys": [[0, "far"]]}]})");
  writeTemplate("T", R"({"name": "T", "components": [{"type": "Animation", "clip": "Anim/bad"}]})");
  std::string message = loadError("T");
  // Whoever reads the message has to open the clip, so it must name Anim/bad.json and not only the
  // template T that uses it.
  EXPECT_NE(message.find(assets / "Anim/bad.json"), std::string::npos) << message;
  EXPECT_NE(message.find("expected a number"), std::string::npos) << message;
}

TEST_F(LoaderTest, CheckAssetSkipsFilesThatAreNotObjects) {
  // Neither file describes objects: one is an object with foreign keys, the other an array. Both
  // must pass, so that a check over the whole asset folder can include such data files.
  assets.write("Config/ads.json", R"({"banner": "unit-1"})");
  assets.write("Config/list.json", "[1, 2, 3]");
  EXPECT_NO_THROW(engine::checkAsset(engine, "Config/ads"));
  EXPECT_NO_THROW(engine::checkAsset(engine, "Config/list"));
  // The list holds just the JSON files, in sorted order and without their extension, ready to be
  // passed to checkAsset. The sprite and the sound that the fixture wrote are not in it.
  EXPECT_EQ(engine.assets().allJsonPaths(), (std::vector<std::string>{"Config/ads", "Config/list"}));
}

// An asset that loads but may hold several objects of one name, with the problems checkAsset has
// to return for it. These are returned as a list, unlike the load errors above, which are thrown.
struct SharedNameCase {
  const char* name;
  std::string path;  // the asset, without ".json"
  std::string json;
  // Names that the game is said to look up by name at run time. The check cannot find them in the
  // asset, so the caller passes them in.
  std::set<std::string, std::less<>> lookedUp;
  // Empty when the asset has nothing to report.
  std::vector<std::string> problems;  // each after "FILE: "
};

class SharedNames : public LoaderTest, public ::testing::WithParamInterface<SharedNameCase> {};

TEST_P(SharedNames, AreReportedWhenBoundOrLookedUp) {
  const SharedNameCase& c = GetParam();
  assets.write(c.path + ".json", c.json);
  std::vector<std::string> want;
  // Builds the full text the check returns: the file's path in the temporary folder, then ": " and
  // the problem, as in ".../Prefabs/T.json: 2 objects are named 'hana', ...".
  for (auto& p : c.problems) want.push_back(assets / (c.path + ".json: " + p));
  // Compares the whole list, so an extra report, a missing one or another order fails too.
  EXPECT_EQ(engine::checkAsset(engine, c.path, c.lookedUp), want);
  // The check has to look at the objects without leaving them in the engine's scene.
  EXPECT_TRUE(engine.roots().empty());
}

// A repeated name counts as a problem only if something depends on it. In
// NameBoundTwiceIsReportedOnce, two references end in 'x' and three objects have that name: there
// is one report, with the count 3 and the place of the first reference. In
// LookedUpNameOnTwoObjects, 'Itemlist' is on no object and is not reported. In
// RepeatedDecorationIsFine, 'shade' occurs twice, but nothing refers to it, while 'room' and
// 'PlayManager' occur once each. In a scene the count runs across its roots, so a nested 'hana'
// and a root 'hana' make two.
INSTANTIATE_TEST_SUITE_P(
    Assets, SharedNames,
    ::testing::Values(
        SharedNameCase{"FieldBindsACopiedName", "Prefabs/T",
                       R"({"name": "T", "components": [{"type": "Everything", "pen": "room/hana"}], "children": [
                         {"name": "room", "children": [{"name": "hana"}]},
                         {"name": "clear", "children": [{"name": "hana"}]}]})",
                       {},
                       {"2 objects are named 'hana', which /components/0/pen refers to"}},
        SharedNameCase{"ButtonTargetsACopiedName", "Prefabs/T",
                       R"({"name": "T", "children": [
                         {"name": "panel", "components": [{"type": "Probe"}]},
                         {"name": "copy", "children": [{"name": "panel"}]},
                         {"name": "close", "components": [
                           {"type": "Button", "onClick": [{"target": "panel", "method": "Ping"}]}]}]})",
                       {},
                       {"2 objects are named 'panel', which /children/2/components/0/onClick/0 refers to"}},
        SharedNameCase{"NameBoundTwiceIsReportedOnce", "Prefabs/T",
                       R"({"name": "T", "components": [{"type": "Everything", "marks": ["a/x", "b/x"]}], "children": [
                         {"name": "a", "children": [{"name": "x"}]}, {"name": "b", "children": [{"name": "x"}]},
                         {"name": "c", "children": [{"name": "x"}]}]})",
                       {},
                       {"3 objects are named 'x', which /components/0/marks/0 refers to"}},
        SharedNameCase{"LookedUpNameOnTwoObjects", "Prefabs/T",
                       R"({"name": "T", "children": [
                         {"name": "PlayManager"}, {"name": "copy", "children": [{"name": "PlayManager"}]}]})",
                       {"PlayManager", "Itemlist"},
                       {"2 objects are named 'PlayManager', which the game looks up by name"}},
        SharedNameCase{"RepeatedDecorationIsFine", "Prefabs/T",
                       R"({"name": "T", "components": [{"type": "Everything", "pen": "room"}], "children": [
                         {"name": "room", "children": [{"name": "shade"}, {"name": "PlayManager"}]},
                         {"name": "clear", "children": [{"name": "shade"}]}]})",
                       {"PlayManager"},
                       {}},
        SharedNameCase{"SceneBindsACopiedName", "Scenes/S",
                       R"({"objects": [
                         {"name": "Canvas", "components": [{"type": "Everything", "pen": "Canvas/hana"}],
                          "children": [{"name": "hana"}]},
                         {"name": "hana"}]})",
                       {},
                       {"2 objects are named 'hana', which /objects/0/components/0/pen refers to"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoaderTest, SceneErrorsNameTheSceneFile) {
  // The first object is valid and the fault is in the second, so the place must carry index 1.
  assets.write("Scenes/Main.json",
               R"({"objects": [{"name": "a"}, {"name": "b", "components": [{"type": "Nope"}]}]})");
  try {
    engine.loadScene("Scenes/Main");
    FAIL() << "no error";
  } catch (const engine::EngineError& e) {
    std::string message = e.what();
    EXPECT_NE(message.find(assets / "Scenes/Main.json"), std::string::npos) << message;
    EXPECT_NE(message.find("/objects/1/components/0"), std::string::npos) << message;
  }
  // A scene that fails does not stay half loaded: the valid object "a" is gone as well.
  EXPECT_TRUE(engine.roots().empty());
}

}  // namespace
}  // namespace enginetest
