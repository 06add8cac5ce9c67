#include "app/paint/line_breaks.h"

#include <algorithm>
#include <set>

#include "engine/strings.h"

namespace app {

namespace {

// Scripts whose words are not separated by spaces: a line may break between any two characters.
bool breaksAnywhere(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
         (c >= 0x20000 && c <= 0x3FFFF);
}

// Never at the start of a line: closing brackets and punctuation, small kana, the long vowel mark.
bool noLineStart(char32_t c) {
  static constexpr std::u32string_view kClosing =
      U"、。，．・：；？！゛゜ー〜…‥）〕］｝〉》」』】〙〗’”ゝゞヽヾ々ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャ"
      U"ュョヮヵヶ"
      U"!%),.:;?]}";
  return kClosing.find(c) != std::u32string_view::npos;
}

// Never at the end of a line: opening brackets.
bool noLineEnd(char32_t c) {
  static constexpr std::u32string_view kOpening = U"（〔［｛〈《「『【〘〖‘“([{";
  return kOpening.find(c) != std::u32string_view::npos;
}

bool isSpace(char32_t c) { return c == U' ' || c == U'\t'; }

bool mayBreakBetween(char32_t before, char32_t after) {
  if (isSpace(after)) return false;  // a space stays with what it follows
  if (isSpace(before)) return true;
  if (noLineStart(after) || noLineEnd(before)) return false;
  return breaksAnywhere(before) || breaksAnywhere(after);
}

std::string_view trimmed(std::string_view s) {
  size_t a = 0, b = s.size();
  while (a < b && (s[a] == ' ' || s[a] == '\t')) ++a;
  while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\t')) --b;
  return s.substr(a, b - a);
}

// U+2060 WORD JOINER: the tables write it inside a word of a script without spaces (木\u2060块) so
// that the word stays on one line; it is never drawn.
constexpr std::string_view kWordJoiner = "\u2060";

// TEXT without its word joiners, and the byte offsets (in what is left) where one stood.
struct Joined {
  std::string text;
  std::set<size_t> noBreakAt;
};
Joined withoutJoiners(std::string_view text) {
  Joined out;
  for (size_t from = 0;;) {
    size_t at = text.find(kWordJoiner, from);
    out.text += text.substr(from, at == std::string_view::npos ? at : at - from);
    if (at == std::string_view::npos) break;
    out.noBreakAt.insert(out.text.size());
    from = at + kWordJoiner.size();
  }
  return out;
}

// TEXT is a paragraph starting at byte BASE of the text whose joiners NO_BREAK_AT lists.
void breakParagraph(std::string_view text, size_t base, const std::set<size_t>& noBreakAt, int maxWidth,
                    const MeasureText& measure, std::vector<std::string>& lines) {
  // The pieces between break opportunities, each with the spaces that follow it.
  std::vector<std::string_view> pieces;
  size_t start = 0, i = 0;
  char32_t previous = 0;
  while (i < text.size()) {
    size_t at = i;
    char32_t c = engine::nextCodePoint(text, i);
    if (at > 0 && !noBreakAt.contains(base + at) && mayBreakBetween(previous, c)) {
      pieces.push_back(text.substr(start, at - start));
      start = at;
    }
    previous = c;
  }
  pieces.push_back(text.substr(start));
  size_t lineStart = 0, offset = 0;  // the line so far is text[lineStart, offset)
  for (std::string_view piece : pieces) {
    size_t pieceEnd = offset + piece.size();
    if (offset > lineStart && measure(trimmed(text.substr(lineStart, pieceEnd - lineStart))) > maxWidth) {
      lines.emplace_back(trimmed(text.substr(lineStart, offset - lineStart)));
      lineStart = offset;
    }
    offset = pieceEnd;
  }
  lines.emplace_back(trimmed(text.substr(lineStart, offset - lineStart)));
}

}  // namespace

std::vector<std::string> breakLines(std::string_view original, int maxWidth, const MeasureText& measure) {
  Joined joined = withoutJoiners(original);
  std::string_view text = joined.text;
  std::vector<std::string> lines;
  size_t from = 0;
  while (true) {
    size_t newline = text.find('\n', from);
    std::string_view paragraph =
        text.substr(from, newline == std::string_view::npos ? newline : newline - from);
    if (maxWidth > 0)
      breakParagraph(paragraph, from, joined.noBreakAt, maxWidth, measure, lines);
    else
      lines.emplace_back(paragraph);
    if (newline == std::string_view::npos) break;
    from = newline + 1;
  }
  return lines;
}

}  // namespace app
