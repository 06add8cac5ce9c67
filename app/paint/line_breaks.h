// Where a label's text breaks into lines: at spaces, and between the characters of a script written
// without spaces (Japanese, Chinese), never before closing punctuation or a small kana nor after an
// opening bracket, nor at a word joiner (U+2060, which keeps a word of such a script together and is
// never drawn). No SDL here: the width of a run of text comes from the caller.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// Returns the pixel width of a run of text.
using MeasureText = std::function<int(std::string_view)>;

// Returns TEXT broken into lines no wider than MAX_WIDTH (0: at its own line breaks only). The line
// breaks of TEXT stay; spaces where a line breaks are dropped. A piece that cannot break and is wider
// than MAX_WIDTH gets a line of its own, still too wide: the caller shrinks the text.
std::vector<std::string> breakLines(std::string_view text, int maxWidth, const MeasureText& measure);

}  // namespace app
