/*
 * Reads button calls from JSON and runs them on a click, and fills text labels from the string
 * table. A button call is resolved in two stages: its names are read first, then a queued fixup
 * finds the component and stores its id, which each click turns back into a live component. Labels
 * get their words through lookUp(), whether from awake() or show().
 */
#include "engine/ui.h"

#include "engine/assets.h"
#include "engine/engine.h"
#include "engine/sprite_display.h"

namespace engine {

void readValue(const nlohmann::json& j, ButtonCall& out, LoadContext& ctx) {
  const nlohmann::json* target = memberOf(j, "target");
  const nlohmann::json* method = memberOf(j, "method");
  // The code below dereferences both pointers, so it relies on fail() not returning.
  if (!target || !method) ctx.fail("a button call needs \"target\" and \"method\"");
  for (auto& [key, value] : j.items())
    if (key != "target" && key != "method" && key != "arg") ctx.fail("unknown button call key '" + key + "'");
  readValue(*target, out.targetPath, ctx);
  readValue(*method, out.method, ctx);
  if (const nlohmann::json* arg = memberOf(j, "arg")) readArg(*arg, out.arg, ctx, "a handler argument");
  std::string where = ctx.where;
  // Deferred because the target may not be loaded yet. OUT is held by reference, so the call must
  // stay at the same address until the fixups have run.
  ctx.fixups.push_back([&out, where, &ctx] {
    ctx.where = where;
    GameObject& target = ctx.require(out.targetPath);
    // The first component with the method decides: if its argument does not fit, loading fails and
    // no later component is tried.
    for (auto& c : target.components())
      if (const MethodInfo* m = c->classInfo().findMethod(out.method)) {
        if (!argFits(m->arg, out.arg))
          ctx.fail(c->classInfo().name + "." + out.method + " takes " + argKindName(m->arg));
        out.targetComponent = c->id();
        return;
      }
    ctx.fail("no component on '" + out.targetPath + "' has a method '" + out.method + "'");
  });
}

void Button::click() {
  if (!interactable) return;
  // Copy: a handler may destroy this button's object (an overlay closing itself).
  std::vector<ButtonCall> calls = onClick;
  for (auto& call : calls) {
    // Looked up just before each call, since an earlier handler may have destroyed this target.
    Component* target = engine().liveComponent(call.targetComponent);
    if (!target)
      throw EngineError(object().path() + ": the target of '" + call.method + "' (" + call.targetPath + ") is gone");
    engine().callMethod(*target, call.method, call.arg);
  }
}

bool Button::calls(std::string_view method, const MethodArg& arg) const {
  // The variants compare by kind and value, so the integer 1 does not match the string "1".
  for (auto& call : onClick)
    if (call.method == method && (std::holds_alternative<std::monostate>(arg) || call.arg == arg)) return true;
  return false;
}

void Button::bind(ClassBinder<Button>& b) {
  b.field("interactable", &Button::interactable)
      .field("onClick", &Button::onClick)
      .field("color", &Button::color)
      .field("disabledColor", &Button::disabledColor);
}

void Image::bind(ClassBinder<Image>& b) {
  b.field("sprite", &Image::sprite)
      .field("color", &Image::color)
      .field("raycast", &Image::raycast)
      .field("preserveAspect", &Image::preserveAspect);
}

void Text::show(std::string id, std::map<std::string, std::string> values) {
  textId = std::move(id);
  args = std::move(values);
  lookUp();
}

// Resolved once the object is first active: the table is chosen before the scene loads, and an
// inactive panel's words are not needed before it shows.
void Text::awake() {
  // Without an id the literal text stays as loaded.
  if (!textId.empty()) lookUp();
}

void Text::lookUp() {
  // Shown as the id itself, which a player can report; --check-assets finds it before that.
  if (!engine().strings().has(textId)) engine().device().log(object().path() + ": no string '" + textId + "'");
  // Replaces whatever text held: "Stage {stage}" with stage set to "3" gives "Stage 3".
  text = engine().strings().format(textId, args);
}

void Text::bind(ClassBinder<Text>& b) {
  b.field("text", &Text::text)
      .field("textId", &Text::textId)
      .field("args", &Text::args)
      .field("fontSize", &Text::fontSize)
      .field("color", &Text::color)
      .field("align", &Text::align)
      .field("bold", &Text::bold);
}

void InputBlocker::bind(ClassBinder<InputBlocker>& b) { b.field("color", &InputBlocker::color); }

}  // namespace engine
