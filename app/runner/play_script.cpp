#include "app/runner/play_script.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <functional>
#include <sstream>
#include <stdexcept>

#include "app/runner/gestures.h"
#include "app/runner/printable.h"
#include "app/runner/scene_lookup.h"
#include "engine/files.h"
#include "engine/trigger.h"
#include "engine/ui.h"
#include "items/item_bar.h"

namespace app {

namespace {

using Words = std::vector<std::string>;

// The most a script may hold: the whole game's is under 40 KB.
constexpr size_t kMaxScriptBytes = size_t{4} << 20;

// Where LINE holds a control byte (a tab is a space, a CR ends a line written on another system),
// or npos.
size_t controlByteIn(const std::string& line) {
  for (size_t i = 0; i < line.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(line[i]);
    bool endsLine = c == '\r' && i + 1 == line.size();
    if ((c < 0x20 && c != '\t' && !endsLine) || c == 0x7f) return i;
  }
  return std::string::npos;
}

Words splitWords(const std::string& text) {
  Words words;
  std::istringstream in(text);
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// The words from FROM on, joined by single spaces.
std::string joinFrom(const Words& words, size_t from) {
  std::string text;
  for (size_t i = from; i < words.size(); ++i) text += (i > from ? " " : "") + words[i];
  return text;
}

// Headless runs step 1/60 s, so a script's time is counted in frames of that step.
constexpr double kFramesPerSecond = 60;
// The most game time one script may ask for, all its waits and frames together: a day.
constexpr long kMaxScriptFrames = 24L * 60 * 60 * 60;
const char* const kTooLong = "the script runs longer than a day of game time";
// Where a command's help starts on its line.
constexpr size_t kHelpColumn = 24;

// Reads whole or decimal seconds ("2", "0.5"); a number too large for a double reads as infinity.
bool parseNumber(const std::string& text, double& out) {
  // The filter keeps out what strtod() would accept on its own: signs, exponents, hexadecimal and
  // "inf". "1.2.3" passes the filter but fails below, where reading stops at the second dot.
  if (text.empty() || text.find_first_not_of("0123456789.") != std::string::npos) return false;
  char* end = nullptr;
  out = std::strtod(text.c_str(), &end);
  return *end == '\0';
}

// Reads a whole number that fits an int (what the game stores and passes to handlers).
bool parseInteger(const std::string& text, long& out) {
  // Unlike the return value, OUT is not reliable on failure: strtol() may already have stored a
  // partial or clamped number in it.
  if (text.empty()) return false;
  errno = 0;
  char* end = nullptr;
  out = std::strtol(text.c_str(), &end, 10);
  return *end == '\0' && errno == 0 && out >= INT_MIN && out <= INT_MAX;
}

// True when TEXT is written as a whole number, whether or not it fits.
bool looksInteger(const std::string& text) {
  // Indexing an empty string at 0 yields the terminator, so empty text is simply not a number. A
  // lone "-" also fails, because no digit follows it.
  size_t i = text[0] == '-' || text[0] == '+' ? 1 : 0;
  return i < text.size() && text.find_first_not_of("0123456789", i) == std::string::npos;
}

// Means that the script's demand was not met. runScript() catches it and adds the line number and
// command.
class ScriptFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace

// Plays the commands against the engine; a command that fails throws ScriptFailure with the reason.
class ScriptRunner {
 public:
  ScriptRunner(engine::Engine& engine, FrameDriver& driver)
      : engine_(engine), driver_(driver), gestures_(engine.input(), [this] { frame(); }) {
    engine_.setMethodListener(
        [this](engine::Component&, std::string_view method, const engine::MethodArg& arg) {
          reached_.push_back({std::string(method), arg});
        });
  }
  ~ScriptRunner() { engine_.setMethodListener(nullptr); }

  void frames(long n) {
    for (long i = 0; i < n; ++i) frame();
  }
  double fixedStep() const { return engine_.config().fixedStep; }

  void click(const std::string& handler, const engine::MethodArg& arg, bool mustReach) {
    engine::Button* button = findButton(handler, arg);
    if (!button) throw ScriptFailure("no active button is bound to " + handler + describeArg(arg));
    pageTo(button->object());
    if (!(button = findButton(handler, arg)))
      throw ScriptFailure("no active button is bound to " + handler + " after paging");
    engine::Vec2 at = screenOf(button->object());
    // Described now: the click may destroy what it reaches (an overlay closing itself).
    engine::Component* receiver = engine_.input().hitTest(at);
    std::string why = "the click reached " + engine::Input::describe(receiver);
    if (receiver == button && !button->interactable) why += ", which is not interactable";
    reached_.clear();
    bool reached = false;
    gestures_.tap(at, [&] {
      for (auto& r : reached_)
        if (r.method == handler && (std::holds_alternative<std::monostate>(arg) || r.arg == arg))
          reached = true;
    });
    if (mustReach && !reached) throw ScriptFailure(why + "; " + handler + " was not called");
  }

  // Drags ITEM's slot onto the trigger area tagged TAG, or to empty space without one.
  void drag(const std::string& item, const std::optional<std::string>& tag) {
    engine::GameObject* list = items::ItemBar::findBar(engine_);
    int index = list ? items::ItemBar(*list).slotHolding(item) : 0;
    if (index == 0)
      throw ScriptFailure("no bar slot holds " + item + " (the bar holds " +
                          items::ItemBar::describe(engine_) + ")");
    engine::GameObject& slot = items::ItemBar(*list).slot(index);
    engine::Vec2 to;
    if (tag) {
      engine::BoxTrigger* target = findTriggerTagged(engine_, *tag);
      if (!target) throw ScriptFailure("no active trigger area is tagged " + *tag);
      pageTo(target->object());
      if (!(target = findTriggerTagged(engine_, *tag)))
        throw ScriptFailure("no active trigger area is tagged " + *tag);
      to = engine_.camera().worldToScreen(target->worldRect().center);
    } else {
      to = emptySpot(slot);
    }
    engine::Vec2 from = screenOf(slot);
    engine::Component* receiver = engine_.input().hitTest(from);
    if (!receiver || &receiver->object() != &slot)
      throw ScriptFailure("the press on " + slot.name() + " reached " + engine::Input::describe(receiver));
    gestures_.drag(from, to);
  }

  void expectActive(const std::string& name, bool wanted) {
    bool active = engine_.find(name) != nullptr;
    if (active != wanted) throw ScriptFailure(name + (active ? " is active" : " is not active"));
  }

  void expectBar(const std::string& want) {
    std::string have = items::ItemBar::describe(engine_);
    if (want != have) throw ScriptFailure("the bar holds " + have);
  }

  void expectPref(const std::string& key, long want) {
    int have = engine_.prefs().getInt(key);
    if (have != want) throw ScriptFailure(key + " is " + std::to_string(have));
    // The value is this run's; a store that could not be written does not hold it.
    if (!engine_.prefs().unsaved().empty())
      throw ScriptFailure(key + " is " + std::to_string(have) +
                          " but not saved: " + engine_.prefs().unsaved());
  }

  // PRESENT: some line since start-up has TEXT; else none since the last trace check has.
  void expectTrace(const std::string& text, bool present) {
    const auto& lines = engine_.trace().lines();
    std::string hit;
    for (size_t i = present ? 0 : mark_; i < lines.size() && hit.empty(); ++i)
      if (containsWords(lines[i], text)) hit = lines[i];
    mark_ = lines.size();
    if (present && hit.empty()) throw ScriptFailure("no trace line contains '" + text + "'");
    if (!present && !hit.empty()) throw ScriptFailure("the trace has '" + hit + "'");
  }

 private:
  struct Reached {
    std::string method;
    engine::MethodArg arg;
  };

  void frame() {
    // Tested before each frame, so closing the window ends a long wait at once with a failure.
    if (!driver_.open()) throw ScriptFailure("the window was closed");
    driver_.frame();
  }

  engine::Button* findButton(const std::string& handler, const engine::MethodArg& arg) {
    return findButtonFor(engine_, handler, arg);
  }

  // Pages the current stage with its arrows until OBJ is in view.
  void pageTo(const engine::GameObject& obj) {
    // Each click on an arrow runs a frame, and the position is then looked at again. After three
    // tries the method returns without an error and leaves it to the caller's hit test to show
    // whether the object can be reached. click() comes back here for the arrow's own button, and
    // that inner call returns at once if no arrow is needed for it.
    for (int tries = 0; tries < 3; ++tries) {
      std::string arrow = pageToward(obj);
      if (arrow.empty()) return;
      click(arrow, {}, true);
    }
  }

  engine::Vec2 screenOf(const engine::GameObject& obj) {
    return engine_.camera().worldToScreen(obj.worldRect().center);
  }

  // A point in the view where the slot touches no trigger area.
  engine::Vec2 emptySpot(const engine::GameObject& slot) {
    engine::Vec2 size = slot.worldRect().size;
    // Tries 29 rows by 17 columns in world units, starting at y = 7 and x = -4. Steps of 0.5 are
    // exact in a float, so the end values are included. A whole slot-sized rectangle is tested,
    // since a slot whose centre is clear could still touch an area with its edge.
    for (float y = 7; y >= -7; y -= 0.5f)
      for (float x = -4; x <= 4; x += 0.5f) {
        engine::Rect r{{x, y}, size};
        bool clear = true;
        for (engine::BoxTrigger* t : engine_.triggers())
          if (t && !t->moving && t->enabled && t->object().activeInHierarchy() && r.overlaps(t->worldRect()))
            clear = false;
        if (clear) return engine_.camera().worldToScreen({x, y});
      }
    throw ScriptFailure("no empty space to drop on");
  }

  // The leading space lets callers append the result straight to a handler name; with no argument
  // nothing is added.
  static std::string describeArg(const engine::MethodArg& arg) {
    if (auto* i = std::get_if<int>(&arg)) return " " + std::to_string(*i);
    if (auto* s = std::get_if<std::string>(&arg)) return " " + *s;
    return "";
  }

  engine::Engine& engine_;
  FrameDriver& driver_;
  Gestures gestures_;
  std::vector<Reached> reached_;
  size_t mark_ = 0;
};

// Reads a line's words into its command: "" when they make one, else why not. FRAMES is the game
// time the script asked for so far, which the line adds to.
using ReadCommand = std::function<std::string(const Words& words, ScriptCommand& command, long& frames)>;
using RunCommand = std::function<void(ScriptRunner& runner, const ScriptCommand& command)>;

// One `expect` kind: the usage, what it checks, how its words are read, and the check.
struct ScriptExpectation {
  const char* kind;
  const char* usage;
  const char* help;
  ReadCommand read;
  RunCommand check;
};

// One command: its name, its usage and help (none: the expectations give theirs), how many words
// follow it at least and at most (-1: the rest of the line), how it is read and how it runs.
struct ScriptVerb {
  const char* name;
  const char* usage;
  const char* help;
  int minWords, maxWords;
  ReadCommand read;
  RunCommand run;
};

namespace {

std::string readClick(const Words& w, ScriptCommand& c, long&) {
  long n;
  if (w.size() == 3 && looksInteger(w[2]) && !parseInteger(w[2], n))
    return "the argument does not fit an integer";
  c.name = w[1];
  if (w.size() == 3) c.arg = handlerArg(w[2]);
  return "";
}

std::string readDrag(const Words& w, ScriptCommand& c, long&) {
  c.name = w[1];
  if (w.size() == 3) c.tag = w[2];
  return "";
}

std::string readObjectName(const Words& w, ScriptCommand& c, long&) {
  if (w.size() != 3) return "expect active NAME";
  c.name = w[2];
  return "";
}

std::string readTraceText(const Words& w, ScriptCommand& c, long&) {
  if (w.size() < 3) return "expect trace TEXT";
  c.text = joinFrom(w, 2);
  return "";
}

const std::vector<ScriptExpectation>& expectations() {
  static const std::vector<ScriptExpectation> rows = {
      {"active", "expect active NAME", "the object NAME is active in the hierarchy", readObjectName,
       [](ScriptRunner& r, const ScriptCommand& c) { r.expectActive(c.name, true); }},
      {"inactive", "expect inactive NAME",
       "no object NAME is active in the hierarchy (one destroyed or never made\ncounts as inactive)",
       readObjectName, [](ScriptRunner& r, const ScriptCommand& c) { r.expectActive(c.name, false); }},
      {"bar", "expect bar A B C D", "the four slots hold these item names, \"-\" for an empty slot",
       [](const Words& w, ScriptCommand& c, long&) -> std::string {
         if (w.size() != 6) return "expect bar takes four slots";
         c.text = joinFrom(w, 2);
         return "";
       },
       [](ScriptRunner& r, const ScriptCommand& c) { r.expectBar(c.text); }},
      {"pref", "expect pref KEY VALUE", "the stored integer",
       [](const Words& w, ScriptCommand& c, long&) -> std::string {
         if (w.size() == 4 && looksInteger(w[3]) && !parseInteger(w[3], c.count))
           return "the value does not fit an integer";
         if (w.size() != 4 || !parseInteger(w[3], c.count)) return "expect pref KEY VALUE";
         c.name = w[2];
         return "";
       },
       [](ScriptRunner& r, const ScriptCommand& c) { r.expectPref(c.name, c.count); }},
      {"trace", "expect trace TEXT", "some trace line since the start of the run contains TEXT",
       readTraceText, [](ScriptRunner& r, const ScriptCommand& c) { r.expectTrace(c.text, true); }},
      {"no-trace", "expect no-trace TEXT",
       "no trace line written since the previous `expect trace` or `expect no-trace`\nline was checked (or "
       "since "
       "start-up, if there was none) contains TEXT",
       readTraceText, [](ScriptRunner& r, const ScriptCommand& c) { r.expectTrace(c.text, false); }},
  };
  return rows;
}

const std::vector<ScriptVerb>& verbs() {
  static const std::vector<ScriptVerb> rows = {
      {"press", "press HANDLER [ARG]",
       "click the centre of the active button bound to HANDLER (with that argument);\nfails unless that "
       "handler is "
       "reached",
       1, 2, readClick, [](ScriptRunner& r, const ScriptCommand& c) { r.click(c.name, c.arg, true); }},
      {"tap", "tap HANDLER [ARG]",
       "the same click, but whatever receives it is accepted (for \"nothing happens\" cases)", 1, 2,
       readClick, [](ScriptRunner& r, const ScriptCommand& c) { r.click(c.name, c.arg, false); }},
      {"drag", "drag ITEM TAG",
       "press the bar slot holding ITEM, move to the centre of the active trigger area\ntagged TAG, release "
       "(through "
       "the real drag and trigger path)",
       2, 2, readDrag, [](ScriptRunner& r, const ScriptCommand& c) { r.drag(c.name, c.tag); }},
      {"drag-away", "drag-away ITEM", "press the slot holding ITEM, move to empty space, release", 1, 1,
       readDrag, [](ScriptRunner& r, const ScriptCommand& c) { r.drag(c.name, c.tag); }},
      {"wait", "wait SECONDS", "advance game time", 1, 1,
       [](const Words& w, ScriptCommand& c, long& frames) -> std::string {
         if (!parseNumber(w[1], c.seconds)) return "wait takes seconds";
         if (!std::isfinite(c.seconds) ||
             c.seconds * kFramesPerSecond > static_cast<double>(kMaxScriptFrames - frames))
           return kTooLong;
         frames += std::lround(c.seconds * kFramesPerSecond);
         return "";
       },
       [](ScriptRunner& r, const ScriptCommand& c) { r.frames(std::lround(c.seconds / r.fixedStep())); }},
      {"frames", "frames N", "advance N frames", 1, 1,
       [](const Words& w, ScriptCommand& c, long& frames) -> std::string {
         if (looksInteger(w[1]) && w[1][0] != '-' && !parseInteger(w[1], c.count)) return kTooLong;
         if (!parseInteger(w[1], c.count) || c.count < 0) return "frames takes a whole number";
         if (c.count > kMaxScriptFrames - frames) return kTooLong;
         frames += c.count;
         return "";
       },
       [](ScriptRunner& r, const ScriptCommand& c) { r.frames(c.count); }},
      {"expect", nullptr, nullptr, 2, -1,
       [](const Words& w, ScriptCommand& c, long& frames) -> std::string {
         for (const ScriptExpectation& e : expectations())
           if (w[1] == e.kind) {
             c.expectation = &e;
             return e.read(w, c, frames);
           }
         return "unknown expectation '" + w[1] + "'";
       },
       [](ScriptRunner& r, const ScriptCommand& c) { c.expectation->check(r, c); }},
  };
  return rows;
}

const ScriptVerb* findVerb(const std::string& name) {
  for (const ScriptVerb& v : verbs())
    if (name == v.name) return &v;
  return nullptr;
}

// USAGE, then HELP from the help column, each further line of HELP indented to that column.
std::string helpLine(const std::string& usage, const std::string& help) {
  std::string out = usage + std::string(usage.size() < kHelpColumn ? kHelpColumn - usage.size() : 1, ' ');
  for (char ch : help) out += ch == '\n' ? "\n" + std::string(kHelpColumn, ' ') : std::string(1, ch);
  return out + "\n";
}

}  // namespace

std::string scriptCommandHelp() {
  std::string out;
  for (const ScriptVerb& v : verbs()) {
    if (v.usage) out += helpLine(v.usage, v.help);
    if (!v.usage)
      for (const ScriptExpectation& e : expectations()) out += helpLine(e.usage, e.help);
  }
  return out;
}

// "7" and "+7" both become the integer 7, and "door" stays text. An oversized number would become
// text too, which is why parseScript() refuses it beforehand.
engine::MethodArg handlerArg(const std::string& word) {
  long n;
  if (parseInteger(word, n)) return static_cast<int>(n);
  return word;
}

// Matches whole words in an unbroken sequence: "a b" is found in "x a b y" but not in "a x b", and
// "tap" does not match "taps". Empty text matches any line.
bool containsWords(const std::string& line, const std::string& text) {
  auto have = splitWords(line), want = splitWords(text);
  if (want.empty()) return true;
  // Written as a sum because have.size() - want.size() would wrap around when the line is shorter
  // than the text.
  for (size_t i = 0; i + want.size() <= have.size(); ++i) {
    bool all = true;
    for (size_t j = 0; j < want.size() && all; ++j) all = have[i + j] == want[j];
    if (all) return true;
  }
  return false;
}

bool parseScript(const std::string& file, std::vector<ScriptLine>& lines, std::string& error) {
  // Read whole first: a read that fails part-way must fail the script, not end it early. A pipe
  // is read too (--script <(...)), up to the same bound.
  std::string text, why;
  if (!engine::readWholeFile(file, text, why, kMaxScriptBytes, engine::FileKinds::Any)) {
    error = file + ": cannot read the script: " + why;
    return false;
  }
  std::istringstream in(text);
  return parseScript(in, file, lines, error);
}

bool parseScript(std::istream& in, const std::string& file, std::vector<ScriptLine>& lines,
                 std::string& error) {
  std::string text;
  long totalFrames = 0;
  size_t bytes = 0;
  int number = 1;
  for (; std::getline(in, text); ++number) {
    bytes += text.size() + 1;
    if (bytes > kMaxScriptBytes) {
      error = file + ": the script is larger than " + std::to_string(kMaxScriptBytes) + " bytes";
      return false;
    }
    // A NUL or another control byte is no part of a command: it would cut or hide the rest of the line.
    if (size_t bad = controlByteIn(text); bad != std::string::npos) {
      error = printable(file + ":" + std::to_string(number) + ": a control byte at column " +
                        std::to_string(bad + 1) + ": " + text);
      return false;
    }
    std::string body = text.substr(0, text.find('#'));
    auto words = splitWords(body);
    if (words.empty()) continue;
    auto fail = [&](const std::string& why) {
      error = printable(file + ":" + std::to_string(number) + ": " + why + ": " + body);
      return false;
    };
    const ScriptVerb* verb = findVerb(words[0]);
    if (!verb) return fail("unknown command '" + words[0] + "'");
    int args = static_cast<int>(words.size()) - 1;
    if (args < verb->minWords || (verb->maxWords >= 0 && args > verb->maxWords))
      return fail("wrong number of words");
    ScriptCommand command;
    command.verb = verb;
    if (std::string why = verb->read(words, command, totalFrames); !why.empty()) return fail(why);
    lines.push_back({number, body, words, std::move(command)});
  }
  if (in.bad()) {
    error = file + ":" + std::to_string(number) + ": cannot read the script";
    return false;
  }
  return true;
}

ScriptLine readScriptLine(const std::string& text) {
  std::istringstream in(text);
  std::vector<ScriptLine> lines;
  std::string error;
  if (!parseScript(in, "line", lines, error)) throw std::invalid_argument(error);
  if (lines.size() != 1) throw std::invalid_argument("line: one command expected: " + printable(text));
  return lines[0];
}

int runScript(const std::vector<ScriptLine>& lines, engine::Engine& engine, FrameDriver& driver) {
  ScriptRunner runner(engine, driver);
  for (const ScriptLine& line : lines) {
    try {
      line.command.verb->run(runner, line.command);
    } catch (const ScriptFailure& e) {
      std::string command = line.text;
      while (!command.empty() && std::isspace(static_cast<unsigned char>(command.back()))) command.pop_back();
      std::fprintf(stderr, "script: line %d: %s: %s\n", line.number, printable(command).c_str(),
                   printable(e.what()).c_str());
      return 1;
    }
  }
  return 0;
}

}  // namespace app
