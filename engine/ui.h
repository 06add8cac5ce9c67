// UI controls. Objects under a Canvas are drawn over the world and hit-tested before it.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/class_registry.h"
#include "engine/component.h"

namespace engine {

struct Sprite;

// Marks the root of a screen-space UI group.
class Canvas : public Component {
 public:
  static void bind(ClassBinder<Canvas>&) {}
};

// One handler a button calls: METHOD on the first component of TARGET that has it.
struct ButtonCall {
  std::string targetPath;
  uint64_t targetComponent = 0;
  std::string method;
  MethodArg arg;
};
void readValue(const nlohmann::json& j, ButtonCall& out, LoadContext& ctx);

// A button: a press released over it calls its handlers in order, while it is interactable.
// A non-interactable button stays visible and takes the press without reacting.
class Button : public Component {
 public:
  bool interactable = true;
  std::vector<ButtonCall> onClick;
  Color color{255, 255, 255, 255};
  Color disabledColor{200, 200, 200, 160};

  void click();
  // True when one of its handlers is METHOD with ARG (an empty ARG matches METHOD with any argument).
  bool calls(std::string_view method, const MethodArg& arg) const;
  bool isRaycastTarget() const override { return true; }
  static void bind(ClassBinder<Button>& b);
};

// A picture on the canvas; its sprite can be set or cleared (null: nothing drawn but its colour
// when that is not transparent).
class Image : public Component {
 public:
  const Sprite* sprite = nullptr;
  Color color{255, 255, 255, 255};
  bool raycast = false;  // true: a press on it stops here
  bool preserveAspect = true;
  void setSprite(const Sprite* s) { sprite = s; }
  bool isRaycastTarget() const override { return raycast; }
  static void bind(ClassBinder<Image>& b);
};

// A text label, centred in its object's rectangle unless aligned otherwise. Words come from the
// string table by id (textId, with ARGS for its placeholders); a literal text is for what no language
// writes differently (digits).
class Text : public Component {
 public:
  std::string text;  // what is drawn
  std::string textId;
  std::map<std::string, std::string> args;  // placeholder name -> value
  float fontSize = 32;  // pixels at the 720×1280 reference size
  Color color{40, 40, 40, 255};
  std::string align = "center";  // "left", "center" or "right"
  bool bold = true;
  // Shows the string ID with ARGS from the table in use.
  void show(std::string id, std::map<std::string, std::string> args = {});
  void awake() override;
  static void bind(ClassBinder<Text>& b);

 private:
  void lookUp();
};

// Swallows every press on its rectangle; drawn as its colour (often a translucent veil).
class InputBlocker : public Component {
 public:
  Color color{0, 0, 0, 0};
  bool isRaycastTarget() const override { return true; }
  static void bind(ClassBinder<InputBlocker>& b);
};

}  // namespace engine
