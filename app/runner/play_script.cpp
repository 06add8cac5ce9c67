#include "app/runner/play_script.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include "app/runner/printable.h"
#include "app/runner/scene_lookup.h"
#include "engine/files.h"
#include "engine/trigger.h"
#include "engine/ui.h"
#include "items/item_bar.h"

namespace app {

namespace {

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

std::vector<std::string> splitWords(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// Headless runs step 1/60 s, so a script's time is counted in frames of that step.
constexpr double kFramesPerSecond = 60;
// The most game time one script may ask for, all its waits and frames together: a day.
constexpr long kMaxScriptFrames = 24L * 60 * 60 * 60;
const char* const kTooLong = "the script runs longer than a day of game time";

// Reads whole or decimal seconds ("2", "0.5"); a number too large for a double reads as infinity.
bool parseNumber(const std::string& text, double& out) {
  if (text.empty() || text.find_first_not_of("0123456789.") != std::string::npos) return false;
  char* end = nullptr;
  out = std::strtod(text.c_str(), &end);
  return *end == '\0';
}

// Reads a whole number that fits an int (what the game stores and passes to handlers).
bool parseInteger(const std::string& text, long& out) {
  if (text.empty()) return false;
  errno = 0;
  char* end = nullptr;
  out = std::strtol(text.c_str(), &end, 10);
  return *end == '\0' && errno == 0 && out >= INT_MIN && out <= INT_MAX;
}

// True when TEXT is written as a whole number, whether or not it fits.
bool looksInteger(const std::string& text) {
  size_t i = text[0] == '-' || text[0] == '+' ? 1 : 0;
  return i < text.size() && text.find_first_not_of("0123456789", i) == std::string::npos;
}

// Words after a command: how many it takes, at least and at most (-1: the rest of the line).
struct Shape {
  int min, max;
};
const std::map<std::string, Shape> kCommands = {{"press", {1, 2}},     {"tap", {1, 2}},  {"drag", {2, 2}},
                                                {"drag-away", {1, 1}}, {"wait", {1, 1}}, {"frames", {1, 1}},
                                                {"expect", {2, -1}}};

class ScriptFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

engine::MethodArg argFrom(const std::vector<std::string>& words, size_t index) {
  if (words.size() <= index) return {};
  return handlerArg(words[index]);  // a word written as a number too large for an int is refused when parsed
}

class ScriptRunner {
 public:
  ScriptRunner(engine::Engine& engine, FrameDriver& driver) : engine_(engine), driver_(driver) {
    engine_.setMethodListener(
        [this](engine::Component&, std::string_view method, const engine::MethodArg& arg) {
          reached_.push_back({std::string(method), arg});
        });
  }
  ~ScriptRunner() { engine_.setMethodListener(nullptr); }

  void run(const ScriptLine& line) {
    const auto& w = line.words;
    const std::string& cmd = w[0];
    if (cmd == "press" || cmd == "tap") {
      click(w[1], argFrom(w, 2), cmd == "press");
    } else if (cmd == "drag") {
      drag(w[1], &w[2]);
    } else if (cmd == "drag-away") {
      drag(w[1], nullptr);
    } else if (cmd == "wait") {
      double seconds = 0;
      parseNumber(w[1], seconds);  // checked and bounded when the script was read
      long frames = std::lround(seconds / engine_.config().fixedStep);
      for (long i = 0; i < frames; ++i) frame();
    } else if (cmd == "frames") {
      long n = 0;
      parseInteger(w[1], n);
      for (long i = 0; i < n; ++i) frame();
    } else if (cmd == "expect") {
      expect(line);
    }
  }

 private:
  struct Reached {
    std::string method;
    engine::MethodArg arg;
  };

  void frame() {
    if (!driver_.open()) throw ScriptFailure("the window was closed");
    driver_.frame();
  }

  engine::Button* findButton(const std::string& handler, const engine::MethodArg& arg) {
    return findButtonFor(engine_, handler, arg);
  }
  engine::BoxTrigger* findTarget(const std::string& tag) { return findTriggerTagged(engine_, tag); }

  // Pages the current stage with its arrows until OBJ is in view.
  void pageTo(const engine::GameObject& obj) {
    for (int tries = 0; tries < 3; ++tries) {
      std::string arrow = pageToward(obj);
      if (arrow.empty()) return;
      click(arrow, {}, true);
    }
  }

  engine::Vec2 screenOf(const engine::GameObject& obj) {
    return engine_.camera().worldToScreen(obj.worldRect().center);
  }

  // --- commands ---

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
    engine_.input().pointerDown(at);
    engine_.input().pointerUp(at);
    bool reached = false;
    for (auto& r : reached_)
      if (r.method == handler && (std::holds_alternative<std::monostate>(arg) || r.arg == arg))
        reached = true;
    frame();
    if (mustReach && !reached) throw ScriptFailure(why + "; " + handler + " was not called");
  }

  void drag(const std::string& item, const std::string* tag) {
    engine::GameObject* list = items::ItemBar::findBar(engine_);
    int index = list ? items::ItemBar(*list).slotHolding(item) : 0;
    if (index == 0)
      throw ScriptFailure("no bar slot holds " + item + " (the bar holds " +
                          items::ItemBar::describe(engine_) + ")");
    engine::GameObject& slot = items::ItemBar(*list).slot(index);
    engine::Vec2 to;
    if (tag) {
      engine::BoxTrigger* target = findTarget(*tag);
      if (!target) throw ScriptFailure("no active trigger area is tagged " + *tag);
      pageTo(target->object());
      if (!(target = findTarget(*tag))) throw ScriptFailure("no active trigger area is tagged " + *tag);
      to = engine_.camera().worldToScreen(target->worldRect().center);
    } else {
      to = emptySpot(slot);
    }
    engine::Vec2 from = screenOf(slot);
    engine::Component* receiver = engine_.input().hitTest(from);
    if (!receiver || &receiver->object() != &slot)
      throw ScriptFailure("the press on " + slot.name() + " reached " + engine::Input::describe(receiver));
    engine_.input().pointerDown(from);
    frame();
    const int steps = 4;
    for (int i = 1; i <= steps; ++i) {
      float u = static_cast<float>(i) / steps;
      engine_.input().pointerMove({from.x + (to.x - from.x) * u, from.y + (to.y - from.y) * u});
      frame();
    }
    engine_.input().pointerUp(to);
    frame();
  }

  // A point in the view where the slot touches no trigger area.
  engine::Vec2 emptySpot(const engine::GameObject& slot) {
    engine::Vec2 size = slot.worldRect().size;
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

  void expect(const ScriptLine& line) {
    const auto& w = line.words;
    const std::string& what = w[1];
    auto rest = [&](size_t from) {
      std::string text;
      for (size_t i = from; i < w.size(); ++i) text += (i > from ? " " : "") + w[i];
      return text;
    };
    if (what == "active" || what == "inactive") {
      std::string name = rest(2);
      bool active = engine_.find(name) != nullptr;
      if (active != (what == "active"))
        throw ScriptFailure(name + (active ? " is active" : " is not active"));
    } else if (what == "bar") {
      std::string want = rest(2), have = items::ItemBar::describe(engine_);
      if (want != have) throw ScriptFailure("the bar holds " + have);
    } else if (what == "pref") {
      long want = 0;
      parseInteger(w[3], want);
      int have = engine_.prefs().getInt(w[2]);
      if (have != want) throw ScriptFailure(w[2] + " is " + std::to_string(have));
      // The value is this run's; a store that could not be written does not hold it.
      if (!engine_.prefs().unsaved().empty())
        throw ScriptFailure(w[2] + " is " + std::to_string(have) + " but not saved: " + engine_.prefs().unsaved());
    } else if (what == "trace" || what == "no-trace") {
      std::string text = rest(2);
      const auto& lines = engine_.trace().lines();
      size_t from = what == "trace" ? 0 : mark_;
      std::string hit;
      for (size_t i = from; i < lines.size() && hit.empty(); ++i)
        if (containsWords(lines[i], text)) hit = lines[i];
      mark_ = lines.size();
      if (what == "trace" && hit.empty()) throw ScriptFailure("no trace line contains '" + text + "'");
      if (what == "no-trace" && !hit.empty()) throw ScriptFailure("the trace has '" + hit + "'");
    }
  }

  static std::string describeArg(const engine::MethodArg& arg) {
    if (auto* i = std::get_if<int>(&arg)) return " " + std::to_string(*i);
    if (auto* s = std::get_if<std::string>(&arg)) return " " + *s;
    return "";
  }

  engine::Engine& engine_;
  FrameDriver& driver_;
  std::vector<Reached> reached_;
  size_t mark_ = 0;
};

}  // namespace

engine::MethodArg handlerArg(const std::string& word) {
  long n;
  if (parseInteger(word, n)) return static_cast<int>(n);
  return word;
}

bool containsWords(const std::string& line, const std::string& text) {
  auto have = splitWords(line), want = splitWords(text);
  if (want.empty()) return true;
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
    auto shape = kCommands.find(words[0]);
    if (shape == kCommands.end()) return fail("unknown command '" + words[0] + "'");
    int args = static_cast<int>(words.size()) - 1;
    if (args < shape->second.min || (shape->second.max >= 0 && args > shape->second.max))
      return fail("wrong number of words");
    double seconds;
    long n;
    if (words[0] == "wait") {
      if (!parseNumber(words[1], seconds)) return fail("wait takes seconds");
      if (!std::isfinite(seconds) ||
          seconds * kFramesPerSecond > static_cast<double>(kMaxScriptFrames - totalFrames))
        return fail(kTooLong);
      totalFrames += std::lround(seconds * kFramesPerSecond);
    }
    if (words[0] == "frames") {
      if (looksInteger(words[1]) && words[1][0] != '-' && !parseInteger(words[1], n)) return fail(kTooLong);
      if (!parseInteger(words[1], n) || n < 0) return fail("frames takes a whole number");
      if (n > kMaxScriptFrames - totalFrames) return fail(kTooLong);
      totalFrames += n;
    }
    if ((words[0] == "press" || words[0] == "tap") && words.size() == 3 && looksInteger(words[2]) &&
        !parseInteger(words[2], n))
      return fail("the argument does not fit an integer");
    if (words[0] == "expect") {
      static const std::set<std::string> kinds = {"active", "inactive", "bar", "pref", "trace", "no-trace"};
      if (!kinds.count(words[1])) return fail("unknown expectation '" + words[1] + "'");
      if ((words[1] == "active" || words[1] == "inactive") && words.size() != 3)
        return fail("expect active NAME");
      if (words[1] == "bar" && words.size() != 6) return fail("expect bar takes four slots");
      if (words[1] == "pref" && words.size() == 4 && looksInteger(words[3]) && !parseInteger(words[3], n))
        return fail("the value does not fit an integer");
      if (words[1] == "pref" && (words.size() != 4 || !parseInteger(words[3], n)))
        return fail("expect pref KEY VALUE");
      if ((words[1] == "trace" || words[1] == "no-trace") && words.size() < 3)
        return fail("expect trace TEXT");
    }
    lines.push_back({number, body, words});
  }
  if (in.bad()) {
    error = file + ":" + std::to_string(number) + ": cannot read the script";
    return false;
  }
  return true;
}

int runScript(const std::vector<ScriptLine>& lines, engine::Engine& engine, FrameDriver& driver) {
  ScriptRunner runner(engine, driver);
  for (const ScriptLine& line : lines) {
    try {
      runner.run(line);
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
