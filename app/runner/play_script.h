// Play scripts: drive the real game through the same input path as a player, one command a line,
// and check what happened (objects shown, the item bar, preferences, the trace).
#pragma once

#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "app/runner/frame_driver.h"
#include "engine/engine.h"

namespace app {

struct ScriptVerb;
struct ScriptExpectation;

// A line's command as read once, when the script is read: what its row needs to run it.
struct ScriptCommand {
  const ScriptVerb* verb = nullptr;                // the row that read the line and runs it
  const ScriptExpectation* expectation = nullptr;  // for `expect`: the row that checks it
  std::string name;                                // a handler, item, object or preference key
  engine::MethodArg arg;                           // press/tap: the handler's argument, if given
  std::optional<std::string> tag;                  // drag: the target's tag (none: drag-away)
  double seconds = 0;                              // wait
  long count = 0;                                  // frames; expect pref: the value
  std::string text;                                // expect bar/trace: the words after the kind
};

struct ScriptLine {
  int number = 0;
  std::string text;  // the command as written
  std::vector<std::string> words;
  ScriptCommand command;
};

// Reads FILE; a malformed line sets ERROR ("FILE:N: ...") and returns false.
bool parseScript(const std::string& file, std::vector<ScriptLine>& lines, std::string& error);
// Reads a script from IN; NAME stands for the file in errors.
bool parseScript(std::istream& in, const std::string& name, std::vector<ScriptLine>& lines,
                 std::string& error);

// Reads TEXT as line 1 of a script, for a caller's own fixed commands; a malformed line throws
// std::invalid_argument with the error parseScript gives.
ScriptLine readScriptLine(const std::string& text);

// Runs LINES against ENGINE; returns 0 when every line passed, 1 at the first failure (printed as
// "script: line N: <command>: <reason>" on standard error).
int runScript(const std::vector<ScriptLine>& lines, engine::Engine& engine, FrameDriver& driver);

// The commands with their arguments and what they do, a line each (a command's help may go on over
// lines indented under it), as the README lists them.
std::string scriptCommandHelp();

// Returns the handler argument WORD stands for: a whole number that fits an int as that number, any
// other word as text.
engine::MethodArg handlerArg(const std::string& word);

// True when LINE's words contain TEXT's words as a run of whole words.
bool containsWords(const std::string& line, const std::string& text);

}  // namespace app
