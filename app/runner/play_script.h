// Play scripts: drive the real game through the same input path as a player, one command a line,
// and check what happened (objects shown, the item bar, preferences, the trace).
#pragma once

#include <istream>
#include <string>
#include <vector>

#include "app/runner/frame_driver.h"
#include "engine/engine.h"

namespace app {

struct ScriptLine {
  int number = 0;
  std::string text;               // the command as written
  std::vector<std::string> words;
};

// Reads FILE; a malformed line sets ERROR ("FILE:N: ...") and returns false.
bool parseScript(const std::string& file, std::vector<ScriptLine>& lines, std::string& error);
// Reads a script from IN; NAME stands for the file in errors.
bool parseScript(std::istream& in, const std::string& name, std::vector<ScriptLine>& lines, std::string& error);

// Runs LINES against ENGINE; returns 0 when every line passed, 1 at the first failure (printed as
// "script: line N: <command>: <reason>" on standard error).
int runScript(const std::vector<ScriptLine>& lines, engine::Engine& engine, FrameDriver& driver);

// Returns the handler argument WORD stands for: a whole number that fits an int as that number, any
// other word as text.
engine::MethodArg handlerArg(const std::string& word);

// True when LINE's words contain TEXT's words as a run of whole words.
bool containsWords(const std::string& line, const std::string& text);

}  // namespace app
