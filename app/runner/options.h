// The command line.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace app {

struct Options {
  bool headless = false;
  bool checkAssets = false;
  std::string script;
  std::string trace;
  std::string dataDir;
  bool dataDirGiven = false;  // --data-dir was on the command line
  std::vector<std::pair<std::string, int>> prefs;
  std::string lang;
  std::string ads;  // "" = the default for the mode
  std::optional<long> frames;
  std::string screenshot;
  std::string assetDir;
  std::optional<unsigned long> monkey;  // the random player's seed
  std::optional<int> monkeyStage;       // the stage it starts (0: the tutorial)
};

enum class ParseResult { Run, Done, Error };

// Reads ARGV into OPTIONS. Done: help or version was printed; Error: MESSAGE says what was wrong.
ParseResult parseCommandLine(int argc, char** argv, Options& options, std::string& message);
// Makes the --data-dir folder, if one was given; false with MESSAGE when it cannot be made or written.
// Called once the whole command line, the script included, was accepted, so bad input leaves nothing.
bool makeDataDir(const Options& options, std::string& message);
// The default data directory: $XDG_DATA_HOME/talisman when it is absolute, else
// ~/.local/share/talisman with the home from $HOME when absolute, else from the account ("" when
// there is none: nothing is saved).
std::string defaultDataDir();
// What --help prints: one line per option of the command-line table (the README shows the same).
std::string usage();

}  // namespace app
