// The README's lists that the code prints or keeps in a table: the first ``` block under a section.
#pragma once

#include <fstream>
#include <string>

namespace apptest {

// The lines of the first fenced block under the README's "## SECTION", each ending in '\n'; "" when
// there is none.
inline std::string readmeBlock(const std::string& section) {
  std::ifstream in(TALISMAN_TEST_DIR "/../README.md");
  std::string line, block;
  bool inSection = false, inBlock = false;
  while (std::getline(in, line)) {
    if (line.rfind("## ", 0) == 0) inSection = line == "## " + section;
    if (!inSection) continue;
    if (line == "```") {
      if (inBlock) break;
      inBlock = true;
    } else if (inBlock) {
      block += line + "\n";
    }
  }
  return block;
}

}  // namespace apptest
