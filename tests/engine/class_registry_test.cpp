// Component classes by name: handlers reached by their exact names, and the errors of calls by name.
#include "engine/class_registry.h"

#include <gtest/gtest.h>

#include "tests/engine/engine_fixture.h"

namespace enginetest {
namespace {

// Handlers whose names differ only in a full-width digit.
class Items : public engine::Component {
 public:
  // Each handler pushes the name it is bound under, so the order and content of this list show
  // which handler ran for which call.
  std::vector<std::string> seen;
  void ascii() { seen.push_back("UIitemON2"); }
  void wide() { seen.push_back("UIitemON２"); }
  static void bind(engine::ClassBinder<Items>& b) {
    // The ASCII 2 is one byte and the full-width ２ is three in UTF-8, so the two names stay apart
    // only while lookup compares the bytes and folds no widths.
    b.method("UIitemON2", &Items::ascii).method("UIitemON２", &Items::wide);
  }
};

// Adds Items to the Probe that EngineTest registers. gtest builds a new fixture for each test, so
// one test's registrations do not reach the next.
class RegistryTest : public EngineTest {
 protected:
  RegistryTest() { engine.registry().add<Items>("Items"); }
  // Returns the message of the EngineError that the call throws, or "" when it goes through.
  // Another kind of exception is not caught and fails the test. The default ARG stands for a call
  // without an argument.
  std::string callError(engine::Component& c, const std::string& method, const engine::MethodArg& arg = {}) {
    try {
      engine.callMethod(c, method, arg);
    } catch (const engine::EngineError& e) {
      return e.what();
    }
    return "";
  }
};

TEST_F(RegistryTest, HandlersAreReachedByTheirExactUtf8Names) {
  auto& items = engine.addComponent<Items>(engine.createObject("ItemManager"));
  // The calls run in the reverse of the binding order, so a lookup that took the first similar
  // name would give the wrong list.
  engine.callMethod(items, "UIitemON２");
  engine.callMethod(items, "UIitemON2");
  EXPECT_EQ(items.seen, (std::vector<std::string>{"UIitemON２", "UIitemON2"}));
  // A prefix of both names matches neither, and below, neither does a name in another case.
  EXPECT_EQ(callError(items, "UIitemON"), "ItemManager: Items has no method 'UIitemON'");
  EXPECT_EQ(callError(items, "uiitemon2"), "ItemManager: Items has no method 'uiitemon2'");
}

TEST_F(RegistryTest, WrongArgumentNamesObjectComponentAndMethod) {
  engine::GameObject& parent = engine.createObject("StageUI");
  // The object sits below a parent so that the message has to carry the whole path "StageUI/hint",
  // not just the object's own name.
  auto& probe = engine.addComponent<Probe>(engine.createObject("hint", &parent));
  EXPECT_EQ(callError(probe, "Count", std::string("x")), "StageUI/hint: Probe.Count takes an integer");
  EXPECT_EQ(callError(probe, "Say"), "StageUI/hint: Probe.Say takes a string");
  EXPECT_EQ(callError(probe, "Ping", 1), "StageUI/hint: Probe.Ping takes no argument");
  // The same handler accepts an integer, so the first refusal was about the argument's type.
  EXPECT_EQ(callError(probe, "Count", 1), "");
}

TEST_F(RegistryTest, MethodHolderIsTheNearestObjectThatHasIt) {
  engine::GameObject& root = engine.createObject("root");
  engine::GameObject& mid = engine.createObject("mid", &root);
  engine::GameObject& leaf = engine.createObject("leaf", &mid);
  auto& rootProbe = engine.addComponent<Probe>(root);
  // Items comes before the Probe on the same object, so the search has to go on past a component
  // that lacks the method.
  engine.addComponent<Items>(mid);
  auto& midProbe = engine.addComponent<Probe>(mid);
  EXPECT_EQ(engine.findMethodHolder(leaf, "Ping"), &midProbe);
  EXPECT_EQ(engine.findMethodHolder(root, "Ping"), &rootProbe);
  // The search climbs and does not descend: mid has this handler, but root is above it.
  EXPECT_EQ(engine.findMethodHolder(root, "UIitemON2"), nullptr);
}

TEST_F(RegistryTest, ClassesAreFoundByNameAndType) {
  const engine::ClassInfo* info = engine.registry().find("Items");
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(engine.registry().findType<Items>(), info);
  EXPECT_EQ(engine.registry().find("items"), nullptr);
  EXPECT_NE(engine.registry().find("Button"), nullptr);  // the engine's own classes
  EXPECT_NE(engine.registry().find("BoxTrigger"), nullptr);
}

class OtherItems : public engine::Component {};

TEST_F(RegistryTest, ASecondClassUnderOneNameIsRefusedWithTheName) {
  try {
    engine.registry().add<OtherItems>("Items");
    FAIL() << "a second class under one name was accepted";
  } catch (const engine::EngineError& e) {
    EXPECT_NE(std::string(e.what()).find("'Items'"), std::string::npos) << e.what();
  }
  // The maker's create function tells whose entry this is, since both classes asked for the same
  // name.
  EXPECT_EQ(engine.registry().find("Items")->create, engine::kClassMaker<Items>.create);  // the first stays
  EXPECT_EQ(engine.registry().findType<OtherItems>(), nullptr);
}

// A class whose own binding is followed by more bound at registration, as the stages' shared handlers are.
class Layered : public engine::Component {
 public:
  int x = 0, y = 0;
  std::vector<std::string> seen;
  static void bind(engine::ClassBinder<Layered>& b) {
    // This Ping is bound again at registration; the string it would push shows whether the class's
    // own handler survived.
    b.field("x", &Layered::x).method("Ping", [](Layered& l) { l.seen.push_back("own Ping"); });
  }
};

TEST_F(RegistryTest, MoreBindingFollowsTheClassesOwnAndIsSeenByEveryLookup) {
  // The callback gets the class's ClassInfo and binds onto it through a second binder, after
  // Layered::bind has run.
  engine.registry().add("Layered", engine::kClassMaker<Layered>, [](engine::ClassInfo& info) {
    engine::ClassBinder<Layered> b(info);
    b.field("y", &Layered::y)
        .method("Ping", [](Layered& l) { l.seen.push_back("shared Ping"); })
        .method("Pong", [](Layered& l) { l.seen.push_back("Pong"); });
  });
  const engine::ClassInfo* info = engine.registry().find("Layered");
  ASSERT_NE(info, nullptr);
  EXPECT_NE(info->findMethod("Pong"), nullptr);  // the first lookup binds
  EXPECT_EQ(info->fields().size(), 2u);
  EXPECT_EQ(info->fields().count("x") + info->fields().count("y"), 2u);
  // Ping is bound twice but counts once: the later binding replaces the earlier one under the same
  // name.
  EXPECT_EQ(info->methods().size(), 2u);
  engine::GameObject& obj = engine.createObject("holder");
  auto& layered = engine.addComponent<Layered>(obj);
  engine.callMethod(layered, "Ping");
  engine.callMethod(layered, "Pong");
  EXPECT_EQ(layered.seen, (std::vector<std::string>{"shared Ping", "Pong"}));
  EXPECT_EQ(engine.findMethodHolder(obj, "Pong"), &layered);
  EXPECT_EQ(callError(layered, "Pang"), "holder: Layered has no method 'Pang'");
}

}  // namespace
}  // namespace enginetest
